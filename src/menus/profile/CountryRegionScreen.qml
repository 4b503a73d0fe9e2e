import QtQuick
import Marma.Menus
import Marma.Scene
import Marma.Ui

CountryRegionScreenBase {
    readonly property alias typedAge: age.text

    anchors.fill: parent
    form: sheet
    flags: countries
    genders: sexes
    ageInputfield: age
    continueButton: proceed

    // The object name is what gets stored.
    component Country: ChoiceTile {
        id: country

        property string flag
        property string name

        // Named outright, or a text face that has the globe too would draw it in one colour.
        Text { x: (parent.width - width) / 2; y: 70 - height / 2; text: country.flag; font { family: "Noto Color Emoji"; pixelSize: 84 } }
        Label { x: 12; y: 122; width: parent.width - 24; height: 66; text: country.name; size: 40; color: country.colors.text }
    }

    Node {
        id: sheet

        objectName: "CountryScreen"
        anchors.fill: parent
        active: false
        blocksTouches: true

        Backdrop { quiet: true }

        ColumnGroup {
            anchors.centerIn: parent
            width: parent.width - 2 * 72
            spacing: 22

            Title { height: 190; text: "أهلاً بيك في مرمى"; size: 92 }
            FormHeading { text: "إنت منين؟" }

            ToggleGroup {
                id: countries

                width: parent.width
                height: grid.height

                GridGroup {
                    id: grid

                    width: parent.width
                    columns: 4
                    spacing: 20
                    cellSize: Qt.size(270, 214)

                    Country { objectName: "Egypt"; flag: "🇪🇬"; name: "مصر" }
                    Country { objectName: "SaudiArabia"; flag: "🇸🇦"; name: "السعودية" }
                    Country { objectName: "Morocco"; flag: "🇲🇦"; name: "المغرب" }
                    Country { objectName: "Algeria"; flag: "🇩🇿"; name: "الجزائر" }
                    Country { objectName: "Tunisia"; flag: "🇹🇳"; name: "تونس" }
                    Country { objectName: "Iraq"; flag: "🇮🇶"; name: "العراق" }
                    Country { objectName: "Jordan"; flag: "🇯🇴"; name: "الأردن" }
                    Country { objectName: "Palestine"; flag: "🇵🇸"; name: "فلسطين" }
                    Country { objectName: "Emirates"; flag: "🇦🇪"; name: "الإمارات" }
                    Country { objectName: "Qatar"; flag: "🇶🇦"; name: "قطر" }
                    Country { objectName: "Kuwait"; flag: "🇰🇼"; name: "الكويت" }
                    Country { objectName: "Libya"; flag: "🇱🇾"; name: "ليبيا" }
                    Country { objectName: "Sudan"; flag: "🇸🇩"; name: "السودان" }
                    Country { objectName: "Lebanon"; flag: "🇱🇧"; name: "لبنان" }
                    Country { objectName: "Oman"; flag: "🇴🇲"; name: "عُمان" }
                    Country { objectName: "Other"; flag: "🌍"; name: "بلد تانية" }
                }
            }

            FormHeading { text: "ولد ولا بنت؟" }

            ToggleGroup {
                id: sexes

                width: parent.width
                height: 160

                RowGroup {
                    anchors.fill: parent
                    spacing: 20
                    stretch: true

                    Toggle { objectName: "Male"; height: 160; icon: "icons/male"; text: "ولد"; size: 56 }
                    Toggle { objectName: "Female"; height: 160; icon: "icons/female"; text: "بنت"; size: 56 }
                }
            }

            FormHeading { text: "عندك كام سنة؟" }
            TextField { id: age; objectName: "AgeField"; width: parent.width; digitsOnly: true; maxLength: 2; placeholder: "اكتب سنك" }
            Item { width: parent.width; height: 230; ContinueButton { id: proceed; y: 40; text: "كمّل" } }
        }
    }
}
