pragma Singleton
import QtQuick

// The game's colours, type and measures, in design pixels.
QtObject {
    readonly property color ink: "#081426"
    readonly property color panel: "#142a47"
    readonly property color panelLight: "#1f3b63"
    readonly property color outline: "#36527a"
    readonly property color scrim: "#c8040a16"
    readonly property color gold: "#ffc93c"
    readonly property color goldDark: "#b87900"
    readonly property color own: "#f0483e"
    readonly property color opponent: "#2f9bff"
    readonly property color paper: "#f6f1e2"
    readonly property color text: "#ffffff"
    readonly property color muted: "#9db4d6"
    readonly property color good: "#2fcb6e"
    readonly property color bad: "#ff6b61"
    readonly property color mint: "#4fe0c2"

    // Each is a gradient from top to bottom.
    readonly property var classColors: ({
        Attacking: ["#ff8a3d", "#c4182f"],
        Knowledge: ["#45c4ff", "#1c56c4"],
        Tactical: ["#b071f5", "#5b2bb0"]
    })
    readonly property var rarityColors: ({ Common: "#cfd9e6", Rare: "#4fe0c2", Epic: "#ffc93c" })

    // In the order of Button::Tone.
    readonly property var tones: [
        { top: "#ffe27a", bottom: "#ffb400", lip: "#b87900", text: "#081426" },
        { top: "#2a4a78", bottom: "#16305a", lip: "#060f1e", text: "#ffffff" },
        { top: "#45dd84", bottom: "#1fb35b", lip: "#12783c", text: "#ffffff" },
        { top: "#ff6f61", bottom: "#e0342c", lip: "#951c1c", text: "#ffffff" },
        { top: "#5cb6ff", bottom: "#1f82ec", lip: "#13529e", text: "#ffffff" },
        { top: "#b884fa", bottom: "#8445e0", lip: "#512699", text: "#ffffff" },
        { top: "#fffcf2", bottom: "#f1ead6", lip: "#b0a78c", text: "#081426" }
    ]
    readonly property var disabledTone: ({ top: "#4a5b76", bottom: "#3b4b65", lip: "#232f44", text: "#9aa9c0" })

    readonly property string titleFont: "Lemonada"
    readonly property string textFont: "Noto Sans Arabic UI"
    readonly property int smallSize: 38
    readonly property int bodySize: 48
    readonly property int headingSize: 60
    readonly property int titleSize: 80

    readonly property int margin: 48
    readonly property int gap: 28
    readonly property int radius: 48
    readonly property int border: 4
    readonly property int lip: 16
    readonly property int touchSize: 132
    readonly property int headerHeight: 190
    readonly property int footerHeight: 240

    // What a label with inline pictures shows for each <sprite...> tag.
    readonly property var inlinePictures: ({
        "=0": "icons/coin",
        "=1": "icons/gem",
        "=2": "icons/tifo",
        "=3": "icons/ticket",
        "name=COIN": "icons/coin",
        "name=GEM": "icons/gem",
        "name=TIFO": "icons/tifo",
        "name=TICKET": "icons/ticket",
        "=\"Leaderboard\" index=0": "icons/trophy",
        "=\"Leaderboard\" index=1": "icons/leaderboard",
        "=\"Leaderboard\" index=3": "icons/friend"
    })
}
