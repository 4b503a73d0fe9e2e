import QtQuick
import Marma.Menus
import Marma.Shell
import Marma.Ui

ProfileSetupScreenBase {
    // So that nobody is asked twice.
    property alias knownAge: age.text

    objectName: "Profile_Init_Screen"
    anchors.fill: parent
    containsHeader: false
    containsFooter: false
    avatarsToggles: avatars
    decksToggles: decks
    avatarBanner: banner
    nameInputfield: name
    ageInputfield: age
    errorText: error
    deckInfoText: deckInfo
    continueButton: proceed

    component AvatarChoice: ChoiceTile {
        width: 250
        height: 256

        PictureView { objectName: "Portrait"; anchors.centerIn: parent; width: 196; height: 196 }
    }

    component DeckChoice: StarterDeckToggle {
        id: deck

        property string cardClass
        property string portrait
        property string name

        width: 340
        height: 476

        PictureView {
            active: deck.isOn
            anchors.centerIn: parent
            width: deck.width * 620 / 500
            height: deck.height * 820 / 700
            picture: "fx/card_glow"
            tint: Theme.gold
        }

        PosterCard {
            anchors.centerIn: parent
            scale: deck.width / width * (deck.down ? 0.96 : 1)
            cardClass: deck.cardClass
            rarity: deck.isOn ? "Epic" : "Common"
            portrait: deck.portrait
            title: deck.name
            description: deck.isOn ? "دكتك!" : "اختارها"
            descriptionSize: 72
        }
    }

    Backdrop { quiet: true }

    ColumnGroup {
        anchors.centerIn: parent
        width: parent.width - 2 * 72
        spacing: 14

        Title { height: 190; text: "جهّز لاعبك"; size: 92 }
        FormHeading { text: "اختار شكلك" }

        ToggleGroup {
            id: avatars

            width: parent.width
            height: 330

            RowGroup {
                anchors.fill: parent
                alignment: Qt.AlignRight
                spacing: Theme.gap

                AvatarChoice { objectName: "Avatar0" }
                AvatarChoice { objectName: "Avatar1" }
                AvatarChoice { objectName: "Avatar2" }
            }

            Pill {
                x: 60
                width: 330
                height: 330
                border.width: 8
                border.color: banner.active ? Theme.gold : Theme.outline

                Title { anchors.fill: parent; text: "؟"; size: 130; color: Theme.outline; shadow: "transparent" }
                PictureView { id: banner; objectName: "AvatarBanner"; active: false; anchors.fill: parent; anchors.margins: 14 }
            }
        }

        FormHeading { text: "اسمك وسنك" }

        RowGroup {
            width: parent.width
            spacing: 20

            TextField { id: name; objectName: "NameField"; width: 840; maxLength: 16; placeholder: "اسمك في الملعب" }
            TextField { id: age; objectName: "AgeField"; width: 280; digitsOnly: true; maxLength: 2; placeholder: "السن" }
        }

        Label { id: error; objectName: "NameError"; width: parent.width; height: 64; size: 40; color: Theme.bad; align: Text.AlignRight }
        FormHeading { text: "اختار أول دكة ليك" }

        ToggleGroup {
            id: decks

            width: parent.width
            height: 520
            allowSwitchOff: true

            RowGroup {
                anchors.fill: parent
                spacing: 60

                DeckChoice {
                    objectName: "STARTER_ATTACKING"
                    deckID: "STARTER_ATTACKING"
                    deckInfo: "خاطر وسجّل! أهداف كتير في السؤال الواحد\nللي قلبه جامد."
                    cardClass: "Attacking"
                    portrait: "cards/A6"
                    name: "الهجوم"
                }
                DeckChoice {
                    objectName: "STARTER_KNOWLEDGE"
                    deckID: "STARTER_KNOWLEDGE"
                    deckInfo: "اختار السؤال على مزاجك\nوضيّق الوقت على خصمك."
                    cardClass: "Knowledge"
                    portrait: "cards/K7"
                    name: "المعرفة"
                }
                DeckChoice {
                    objectName: "STARTER_TACTICAL"
                    deckID: "STARTER_TACTICAL"
                    deckInfo: "اسحب كروت أكتر، بدّل واخطف\nولخبط خطة خصمك."
                    cardClass: "Tactical"
                    portrait: "cards/T1"
                    name: "التكتيك"
                }
            }
        }

        Label { id: deckInfo; objectName: "DeckInfo"; width: parent.width; height: 160; wrap: true; size: 46 }
        Item { width: parent.width; height: 200; ContinueButton { id: proceed; y: 10; text: "يلا نلعب" } }
    }

    ScreenTimeAnalytics { screenName: "ProfileSetup" }
}
