import Marma.Menus

InfoPanel {
    objectName: "EventInfo"
    title: "ليالي المونديال"
    pages: [
        InfoPage {
            picture: "choices/world-cup"
            title: "كأس العالم وبس"
            text: "نفس اللعب ونفس الكروت،\nبس كل الأسئلة من تاريخ المونديال."
        },
        InfoPage {
            picture: "icons/trophy"
            title: "ترتيب لوحده"
            text: "فوزك وأهدافك هنا بيتحسبوا\nفي ترتيب المونديال،\nوبيبدأ من جديد كل أسبوع."
        }
    ]
}
