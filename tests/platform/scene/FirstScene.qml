import Marma.Scene
import Marma.SceneTests

Probe {
    objectName: "First"
    friends: [Node {}]
}
