import QtQuick
import Marma.Scene
import Marma.Ui
import Marma.MatchView

// Stands where the own graveyard comes to rest.
GraveyardViewBase {
    objectName: "GraveyardView"
    collider: collider
    basicPanel: basic
    detailedPanel: detailed
    classesBasic: [attacking, knowledge, tactical]
    classesDetailed: [attackingInFull, knowledgeInFull, tacticalInFull]

    Collider { id: collider; objectName: "Graveyard"; width: 180; height: 230 }
    Flat {
        id: basic
        width: 200
        height: 330
        pixelsPerUnit: 112
        sortingOrder: 5
        opacity: 0

        Panel { anchors.fill: parent; radius: 32 }
        GraveyardItemView { id: attacking; y: 15; width: 200; cardClass: "Attacking" }
        GraveyardItemView { id: knowledge; y: 115; width: 200; cardClass: "Knowledge" }
        GraveyardItemView { id: tactical; y: 215; width: 200; cardClass: "Tactical" }
    }
    Flat {
        id: detailed
        objectName: "GraveyardDetails"
        localPosition: "3.6,1.6,0"
        width: 520
        height: 450
        sortingOrder: 6
        opacity: 0

        Panel { anchors.fill: parent }
        Title { x: 30; y: 20; width: 460; size: 52; text: "كروتك اللي خرجت" }
        GraveyardItemView { id: attackingInFull; x: 20; y: 120; width: 480; cardClass: "Attacking"; caption: "هجوم" }
        GraveyardItemView { id: knowledgeInFull; x: 20; y: 220; width: 480; cardClass: "Knowledge"; caption: "معرفة" }
        GraveyardItemView { id: tacticalInFull; x: 20; y: 320; width: 480; cardClass: "Tactical"; caption: "تكتيك" }
    }
}
