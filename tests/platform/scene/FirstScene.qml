import Marma.SceneTests

Probe {
    objectName: "First"
    friends: []
}
