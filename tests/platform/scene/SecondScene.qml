import Marma.SceneTests

Probe {
    objectName: "Second"
    friends: []
}
