import Marma.Scene
import Marma.SceneTests

Probe {
    objectName: "Second"
    friends: [Node {}]
}
