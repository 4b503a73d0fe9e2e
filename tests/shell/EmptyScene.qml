import Marma.Scene

Node { objectName: "EmptyScene" }
