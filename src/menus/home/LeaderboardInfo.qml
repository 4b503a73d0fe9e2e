import Marma.Menus

InfoPanel {
    objectName: "LeaderboardInfo"
    title: "الترتيب"
    pages: [
        InfoPage {
            picture: "icons/friend"
            title: "دوري مجموعتك"
            text: "أول ماتش في الأسبوع بيدخّلك\nمجموعة من 30 لاعب.\nكل ما تكسب تطلع لفوق."
        },
        InfoPage {
            picture: "icons/coins_3"
            title: "جوايز كل أسبوع"
            text: "أول 10 في كل مجموعة ياخدوا كوينز\nلما الموسم يخلص، لو كسبوا فيه.\nوبعدها الكل يبدأ من الصفر."
        },
        InfoPage {
            picture: "icons/leaderboard"
            title: "قدام الدنيا كلها"
            text: "ترتيب الأبطال وترتيب الهدافين\nفيهم كل لعيبة مرمى.\nدول عشان الهيبة بس!"
        }
    ]
}
