import Marma.Menus

InfoPanel {
    objectName: "HowToPlayInfo"
    title: "تلعب إزاي؟"
    pages: [
        InfoPage {
            picture: "moments/versus"
            title: "ماتش من 7 أدوار"
            text: "إنت وخصمك، واحد لواحد.\nاللي يجيب أهداف أكتر في الآخر يكسب."
        },
        InfoPage {
            picture: "icons/collection"
            title: "نزّل كارت في السر"
            text: "كل دور تسحب كارت، وتقدر تلعب واحد.\nالكروت بتتكشف مع بعض،\nوممكن تقلب الماتش."
        },
        InfoPage {
            picture: "moments/striker_own"
            title: "جاوب وسجّل"
            text: "نفس سؤال الكورة ليكم إنتو الاتنين.\nجاوب صح وأسرع من خصمك\nعشان تسجّل هدف."
        },
        InfoPage {
            picture: "icons/tickets_2"
            title: "كل ماتش بتذكرة"
            text: "التذاكر بتتجدد لوحدها مع الوقت.\nوالماتش مع صاحبك من غير تذكرة!"
        }
    ]
}
