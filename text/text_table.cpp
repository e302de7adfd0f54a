#include "text/text_table.h"

// One row per key, the sixteen languages side by side in the order of the
// language codes: en ko ja zh-hant es ru pt-br de fr zh-hans it th id vi hi tr.
// "{0}" stands for the value the label fills in. Spaces at the ends belong to the text.

namespace game {

// clang-format off
const TextRow kTextTable[kTextKeyCount] = {
  {TextKey::AppExit, {
    "Are you sure you want to close the game?",  // en
    "게임을 종료 하시겠습니까?",  // ko
    "ゲームを終了しますか？",  // ja
    "要結束遊戲嗎？",  // zh-hant
    "¿Estás seguro de que quiere cerrar el juego?",  // es
    "Вы уверены, что хотите закрыть игру?",  // ru
    "Tem certeza de que deseja fechar o jogo?",  // pt-br
    "Bist du sicher, dass du das Spiel schließen willst?",  // de
    "Voulez-vous fermer le jeu?",  // fr
    "要结束游戏吗？",  // zh-hans
    "Vuoi chiudere il gioco?",  // it
    "คุณต้องการ/ปิดเกมหรือไม่?",  // th
    "Apakah anda yakin ingin menutup permainan ini?",  // id
    "Bạn có muốn kết thúc trò chơi không?",  // vi
    "क्या आप चाहते है अपना खेल बंद करना निश्चत करे?",  // hi
    "Oyunu kapatmak istediğinizden emin misiniz?",  // tr
  }},
  {TextKey::ContinueGoldLack, {
    "Not enough gold.\nWould you like to go and purchase gold?",  // en
    "골드가 부족합니다.\n골드를 구매하러 이동하시겠습니까?",  // ko
    "ゴールドが足りません。\nゴールド購入画面に移動しますか ? ",  // ja
    "金幣不足。要前往購買金幣嗎？",  // zh-hant
    "No tiene suficiente oro.\n¿Le gustaría ir y comprar más oro ?",  // es
    "Недостаточно золота.\nХотите купить больше золота?",  // ru
    "Ouro não é suficiente.\nDeseja ir para comprar o ouro?",  // pt-br
    "Nicht genügend Gold.\nMöchtest du etwas Gold kaufen gehen?",  // de
    "Pas assez d'or.\nVoulez - vous acheter de l'or ?",  // fr
    "金币不足。需要购买金币吗？",  // zh-hans
    "Non hai abbastanza oro.\nVuoi acquistarlo?",  // it
    "ไม่พอทอง\nคุณต้องการที่จะไปซื้อทอง?",  // th
    "Tidak cukup emas.\nApa kamu mau pindah membeli emas?",  // id
    "Không đủ vàng.\nBạn có muốn đi mua thêm vàng không?",  // vi
    "पर्याप्त सोना नहीं.\nतुम जाओ और सोने की खरीद करना चाहते हैं ? ",  // hi
    "yeterli altın.\nGidip altın satın almak istiyorum ?",  // tr
  }},
  {TextKey::Retry, {
    "Do you want to forfeit and restart the game?",  // en
    "게임을 포기하고 재시작하시겠습니까?",  // ko
    "ゲームを終了し、リスタートしますか。",  // ja
    "要放棄遊戲重新開始嗎？",  // zh-hant
    "¿Quieres abandonar y reiniciar el juego?",  // es
    "Хотите закончить игру и начать заново?",  // ru
    "Deseja perder e reiniciar o jogo?",  // pt-br
    "Möchtest du aufgeben und das Spiel neustarten?",  // de
    "Voulez-vous abandonner et redémarrer le jeu ?",  // fr
    "要放弃游戏重新开始吗？",  // zh-hans
    "Vuoi abbandonare il gioco e ricominciare?",  // it
    "ต้องการ/ยกเลิกเกมนี้/และเริ่มเกมใหม่หรือไม่?",  // th
    "Apakah anda ingin kehilangan dan memulai lagi permainan?",  // id
    "Bạn có muốn từ bỏ và bắt đầu lại trò chơi không?",  // vi
    "क्या आप खेल के अधिकार खो देना और फिर से स्थापित करना चाहते है?",  // hi
    "Oyunu hükmen kaybedip yeniden başlatmak istiyor musun?",  // tr
  }},
  {TextKey::IngameExit, {
    "Do you want to forfeit the game?",  // en
    "게임을 포기하시겠습니까?",  // ko
    "ゲームを終了しますか。",  // ja
    "要放棄遊戲嗎？",  // zh-hant
    "¿Quieres abandonar el juego?",  // es
    "Хотите закончить игру?",  // ru
    "Deseja perder o jogo?",  // pt-br
    "Willst du das Spiel wirklich aufgeben?",  // de
    "Voulez-vous abandonne la partie?",  // fr
    "要放弃游戏吗？",  // zh-hans
    "Vuoi abbandonare il gioco?",  // it
    "ต้องการ/ยกเลิกเกมนี้/หรือไม่?",  // th
    "Apakah anda ingin kehilangan permainan?",  // id
    "Bạn có muốn từ bỏ trò chơi không?",  // vi
    "क्या आप खेल के अधिकार खो देना चाहते है?",  // hi
    "Hükmen kaybetmek istiyor musun?",  // tr
  }},
  {TextKey::Review, {
    "Are you enjoying so far?\nWe ask for your valuable evaluation. ",  // en
    "재미있게 즐기고 계신가요?\n여러분의 소중한 평가를 부탁드립니다.",  // ko
    "面白く楽しんでいらっしゃるんでしょうか？\n皆様からの貴重な評価をお願いいたします。",  // ja
    "喜歡遊戲嗎？\n請留下珍貴的評論。",  // zh-hant
    "¿Has disfrutado hasta ahora?\nTe rogamos que nos envíe una valiosa evaluación.",  // es
    "Вам нравится игра?\nВаша оценка очень важна для нас.",  // ru
    "Você está se divertindo?\nPedimos sua avaliação valioso.",  // pt-br
    "Gefällt dir das Spiel bisher?\nWir wissen deine Meinung sehr zu schätzen.",  // de
    "Vous amusez-vous bien ?\nNous aimerions votre précieuse évaluation.",  // fr
    "玩得有意思吗？\n恳请您留下宝贵的评价。",  // zh-hans
    "Ti piace?\nper favore dacci una recensione.",  // it
    "คุณสนุกสนานไปกับการเล่นหรือไม่?\nได้โปรดให้การประเมินด้วย",  // th
    "Apakah kamu menikmati game ini?\nUlasan darimu pasti akan sangat membantu.",  // id
    "Bạn có thích trò chơi này không?\nChúng tôi mong nhận được ý kiến đánh giá quý báu của các bạn.",  // vi
    "क्या आप अब तक आनंद ले रहे हैं?\nहम आपके मूल्यवान मूल्यांकन की मांग करते हैं. ",  // hi
    "Şimdiye kadar eğleniyor musunuz?\nDeğerli değerlendirmenizi rica ediyoruz.",  // tr
  }},
  {TextKey::Reward, {
    "Either it hasn't been inquired or \nhasn't been treated yet.",  // en
    "문의하신 적이 없거나 \n문의사항이 아직 처리되지 않았습니다.",  // ko
    "お問い合わせいただいたことがないか\nご質問がまだ処理されていません",  // ja
    "沒有諮詢事項\n或尚未處理完畢。",  // zh-hant
    "O todavía no ha sido investigado o \ntodavía no ha sido tratado.",  // es
    "Или не было запроса, или \nзапрос еще не обработан.",  // ru
    "Não foi inquerido\n ou ainda não foi tratado.",  // pt-br
    "Anfrage wurde entweder nicht gestellt oder \nnoch nicht bearbeitet.",  // de
    "Il n'y a pas eu de requêtes ou \ncela n'a pas encore été traité.",  // fr
    "没有咨询或是\n咨询事项还没有被处理。",  // zh-hans
    "O non è stato chiesto o \n non é stato ancora trattato.",  // it
    "ไม่มีการสอบถาม \nหรือยังไม่ได้รับการจัดการ",  // th
    "Pesan mungkin belum dikirimkan \natau belum diproses.",  // id
    "Bạn chưa từng hỏi hoặc \nnội dung câu hỏi chưa được xử lý.",  // vi
    "या तो यह नहीं पूछा गया है या \nअभी तक इलाज नहीं किया गया है. ",  // hi
    "Sorgulanma yapılmadı veya \nhenüz tedavi edilmedi.",  // tr
  }},
  {TextKey::MissionAllSides, {
    "Match all 6 sides.",  // en
    "6면 모두를 맞추세요.",  // ko
    "6面全て合わせてください。",  // ja
    "6面全部配對。",  // zh-hant
    "Haz coincidir los 6 lados.",  // es
    "Соберите все 6 сторон.",  // ru
    "Combine todos os 6 lados.",  // pt-br
    "Löse alle 6 Seiten.",  // de
    "Faites correspondre les 6 côtés.",  // fr
    "6面全部配对。",  // zh-hans
    "Abbina tutte e 6 le facce.",  // it
    "จับคู่ทั้ง 6 ด้าน",  // th
    "Cocokkan semua 6 sisi.",  // id
    "Khớp tất cả 6 mặt.",  // vi
    "सभी 6 साइड का मिलान करें।",  // hi
    "6 kenarın hepsini eşleştir.",  // tr
  }},
  {TextKey::MissionOneSide, {
    "Match only 1 sides.",  // en
    "1면만 맞추세요.",  // ko
    "1面を合わせてください。",  // ja
    "只配對1面。",  // zh-hant
    "Haz coincidir solo 1 lados.",  // es
    "Соберите стороны: 1.",  // ru
    "Combine só 1 lados.",  // pt-br
    "Löse nur 1 Seiten.",  // de
    "Faites correspondre 1 côtés uniquement.",  // fr
    "只配对1面。",  // zh-hans
    "Abbina solo 1 facce.",  // it
    "จับคู่ 1 ด้านเท่านั้น",  // th
    "Cocokkan hanya sisi 1.",  // id
    "Chỉ khớp 1 mặt.",  // vi
    "केवल 1 साइड का मिलान करें।",  // hi
    "Sadece 1 kenarı eşleştir.",  // tr
  }},
  {TextKey::MissionTwoSides, {
    "Match only 2 sides.",  // en
    "2면만 맞추세요.",  // ko
    "2面を合わせてください。",  // ja
    "只配對2面。",  // zh-hant
    "Haz coincidir solo 2 lados.",  // es
    "Соберите стороны: 2.",  // ru
    "Combine só 2 lados.",  // pt-br
    "Löse nur 2 Seiten.",  // de
    "Faites correspondre 2 côtés uniquement.",  // fr
    "只配对2面。",  // zh-hans
    "Abbina solo 2 facce.",  // it
    "จับคู่ 2 ด้านเท่านั้น",  // th
    "Cocokkan hanya sisi 2.",  // id
    "Chỉ khớp 2 mặt.",  // vi
    "केवल 2 साइड का मिलान करें।",  // hi
    "Sadece 2 kenarı eşleştir.",  // tr
  }},
  {TextKey::MissionThreeSides, {
    "Match only 3 sides.",  // en
    "3면만 맞추세요.",  // ko
    "3面を合わせてください。",  // ja
    "只配對3面。",  // zh-hant
    "Haz coincidir solo 3 lados.",  // es
    "Соберите стороны: 3.",  // ru
    "Combine só 3 lados.",  // pt-br
    "Löse nur 3 Seiten.",  // de
    "Faites correspondre 3 côtés uniquement.",  // fr
    "只配对3面。",  // zh-hans
    "Abbina solo 3 facce.",  // it
    "จับคู่ 3 ด้านเท่านั้น",  // th
    "Cocokkan hanya sisi 3.",  // id
    "Chỉ khớp 3 mặt.",  // vi
    "केवल 3 साइड का मिलान करें।",  // hi
    "Sadece 3 kenarı eşleştir.",  // tr
  }},
  {TextKey::MissionFourSides, {
    "Match only 4 sides.",  // en
    "4면만 맞추세요.",  // ko
    "4面を合わせてください。",  // ja
    "只配對4面。",  // zh-hant
    "Haz coincidir solo 4 lados.",  // es
    "Соберите стороны: 4.",  // ru
    "Combine só 4 lados.",  // pt-br
    "Löse nur 4 Seiten.",  // de
    "Faites correspondre 4 côtés uniquement.",  // fr
    "只配对4面。",  // zh-hans
    "Abbina solo 4 facce.",  // it
    "จับคู่ 4 ด้านเท่านั้น",  // th
    "Cocokkan hanya sisi 4.",  // id
    "Chỉ khớp 4 mặt.",  // vi
    "केवल 4 साइड का मिलान करें।",  // hi
    "Sadece 4 kenarı eşleştir.",  // tr
  }},
  {TextKey::GameTitle, {
    "Brindleton",  // en
    "Brindleton",  // ko
    "Brindleton",  // ja
    "Brindleton",  // zh-hant
    "Brindleton",  // es
    "Brindleton",  // ru
    "Brindleton",  // pt-br
    "Brindleton",  // de
    "Brindleton",  // fr
    "Brindleton",  // zh-hans
    "Brindleton",  // it
    "Brindleton",  // th
    "Brindleton",  // id
    "Brindleton",  // vi
    "Brindleton",  // hi
    "Brindleton",  // tr
  }},
  {TextKey::Ok, {
    "OK",  // en
    "확인",  // ko
    "OK",  // ja
    "確定",  // zh-hant
    "Aceptar",  // es
    "ОК",  // ru
    "OK",  // pt-br
    "OK",  // de
    "OK",  // fr
    "确定",  // zh-hans
    "OK",  // it
    "ตกลง",  // th
    "OK",  // id
    "OK",  // vi
    "ठीक है",  // hi
    "Tamam",  // tr
  }},
  {TextKey::Close, {
    "Close",  // en
    "닫기",  // ko
    "閉じる",  // ja
    "關閉",  // zh-hant
    "Cerrar",  // es
    "Закрыть",  // ru
    "Fechar",  // pt-br
    "Schließen",  // de
    "Fermer",  // fr
    "关闭",  // zh-hans
    "Chiudi",  // it
    "ปิด",  // th
    "Tutup",  // id
    "Đóng",  // vi
    "बंद करें",  // hi
    "Kapat",  // tr
  }},
  {TextKey::Cancel, {
    "Cancel",  // en
    "취소",  // ko
    "キャンセル",  // ja
    "取消",  // zh-hant
    "Cancelar",  // es
    "Отмена",  // ru
    "Cancelar",  // pt-br
    "Abbrechen",  // de
    "Annuler",  // fr
    "取消",  // zh-hans
    "Annulla",  // it
    "ยกเลิก",  // th
    "Batal",  // id
    "Hủy",  // vi
    "रद्द करें",  // hi
    "İptal",  // tr
  }},
  {TextKey::Back, {
    "Back",  // en
    "뒤로",  // ko
    "戻る",  // ja
    "返回",  // zh-hant
    "Volver",  // es
    "Назад",  // ru
    "Voltar",  // pt-br
    "Zurück",  // de
    "Retour",  // fr
    "返回",  // zh-hans
    "Indietro",  // it
    "กลับ",  // th
    "Kembali",  // id
    "Quay lại",  // vi
    "वापस",  // hi
    "Geri",  // tr
  }},
  {TextKey::NotNow, {
    "Not now",  // en
    "나중에",  // ko
    "後で",  // ja
    "稍後",  // zh-hant
    "Ahora no",  // es
    "Не сейчас",  // ru
    "Agora não",  // pt-br
    "Später",  // de
    "Plus tard",  // fr
    "稍后",  // zh-hans
    "Non ora",  // it
    "ไว้ทีหลัง",  // th
    "Nanti",  // id
    "Để sau",  // vi
    "अभी नहीं",  // hi
    "Şimdi değil",  // tr
  }},
  {TextKey::RateIt, {
    "Rate it",  // en
    "평가하기",  // ko
    "評価する",  // ja
    "評分",  // zh-hant
    "Valorar",  // es
    "Оценить",  // ru
    "Avaliar",  // pt-br
    "Bewerten",  // de
    "Noter",  // fr
    "评分",  // zh-hans
    "Valuta",  // it
    "ให้คะแนน",  // th
    "Beri nilai",  // id
    "Đánh giá",  // vi
    "रेटिंग दें",  // hi
    "Puan ver",  // tr
  }},
  {TextKey::RateTheGame, {
    "Rate the game",  // en
    "게임 평가하기",  // ko
    "ゲームを評価",  // ja
    "為遊戲評分",  // zh-hant
    "Valorar el juego",  // es
    "Оценить игру",  // ru
    "Avaliar o jogo",  // pt-br
    "Spiel bewerten",  // de
    "Noter le jeu",  // fr
    "为游戏评分",  // zh-hans
    "Valuta il gioco",  // it
    "ให้คะแนนเกม",  // th
    "Beri nilai game",  // id
    "Đánh giá trò chơi",  // vi
    "खेल को रेटिंग दें",  // hi
    "Oyunu puanla",  // tr
  }},
  {TextKey::RetryButton, {
    "Retry",  // en
    "다시하기",  // ko
    "リトライ",  // ja
    "重試",  // zh-hant
    "Reintentar",  // es
    "Заново",  // ru
    "Repetir",  // pt-br
    "Nochmal",  // de
    "Rejouer",  // fr
    "重试",  // zh-hans
    "Riprova",  // it
    "เล่นใหม่",  // th
    "Ulangi",  // id
    "Chơi lại",  // vi
    "फिर से",  // hi
    "Tekrar",  // tr
  }},
  {TextKey::ContinueButton, {
    "Continue",  // en
    "계속하기",  // ko
    "続ける",  // ja
    "繼續",  // zh-hant
    "Continuar",  // es
    "Продолжить",  // ru
    "Continuar",  // pt-br
    "Weiter",  // de
    "Continuer",  // fr
    "继续",  // zh-hans
    "Continua",  // it
    "เล่นต่อ",  // th
    "Lanjut",  // id
    "Tiếp tục",  // vi
    "जारी रखें",  // hi
    "Devam",  // tr
  }},
  {TextKey::ExitButton, {
    "Exit",  // en
    "나가기",  // ko
    "終了",  // ja
    "離開",  // zh-hant
    "Salir",  // es
    "Выйти",  // ru
    "Sair",  // pt-br
    "Beenden",  // de
    "Quitter",  // fr
    "离开",  // zh-hans
    "Esci",  // it
    "ออก",  // th
    "Keluar",  // id
    "Thoát",  // vi
    "बाहर निकलें",  // hi
    "Çık",  // tr
  }},
  {TextKey::MenuButton, {
    "Menu",  // en
    "메뉴",  // ko
    "メニュー",  // ja
    "選單",  // zh-hant
    "Menú",  // es
    "Меню",  // ru
    "Menu",  // pt-br
    "Menü",  // de
    "Menu",  // fr
    "菜单",  // zh-hans
    "Menu",  // it
    "เมนู",  // th
    "Menu",  // id
    "Menu",  // vi
    "मेनू",  // hi
    "Menü",  // tr
  }},
  {TextKey::NextButton, {
    "Next",  // en
    "다음",  // ko
    "次へ",  // ja
    "下一關",  // zh-hant
    "Siguiente",  // es
    "Далее",  // ru
    "Próxima",  // pt-br
    "Weiter",  // de
    "Suivant",  // fr
    "下一关",  // zh-hans
    "Avanti",  // it
    "ถัดไป",  // th
    "Berikutnya",  // id
    "Tiếp",  // vi
    "अगला",  // hi
    "Sonraki",  // tr
  }},
  {TextKey::Stages, {
    "Stages",  // en
    "스테이지",  // ko
    "ステージ",  // ja
    "關卡",  // zh-hant
    "Niveles",  // es
    "Уровни",  // ru
    "Fases",  // pt-br
    "Level",  // de
    "Niveaux",  // fr
    "关卡",  // zh-hans
    "Livelli",  // it
    "ด่าน",  // th
    "Tahap",  // id
    "Màn chơi",  // vi
    "स्टेज",  // hi
    "Bölümler",  // tr
  }},
  {TextKey::Shop, {
    "Shop",  // en
    "상점",  // ko
    "ショップ",  // ja
    "商店",  // zh-hant
    "Tienda",  // es
    "Магазин",  // ru
    "Loja",  // pt-br
    "Shop",  // de
    "Boutique",  // fr
    "商店",  // zh-hans
    "Negozio",  // it
    "ร้านค้า",  // th
    "Toko",  // id
    "Cửa hàng",  // vi
    "दुकान",  // hi
    "Mağaza",  // tr
  }},
  {TextKey::Versus, {
    "Versus",  // en
    "대전",  // ko
    "対戦",  // ja
    "對戰",  // zh-hant
    "Versus",  // es
    "Дуэль",  // ru
    "Versus",  // pt-br
    "Duell",  // de
    "Duel",  // fr
    "对战",  // zh-hans
    "Sfida",  // it
    "ประลอง",  // th
    "Tanding",  // id
    "Đối kháng",  // vi
    "मुकाबला",  // hi
    "Düello",  // tr
  }},
  {TextKey::Options, {
    "Options",  // en
    "설정",  // ko
    "設定",  // ja
    "設定",  // zh-hant
    "Opciones",  // es
    "Настройки",  // ru
    "Opções",  // pt-br
    "Optionen",  // de
    "Options",  // fr
    "设置",  // zh-hans
    "Opzioni",  // it
    "ตั้งค่า",  // th
    "Opsi",  // id
    "Tùy chọn",  // vi
    "विकल्प",  // hi
    "Ayarlar",  // tr
  }},
  {TextKey::FreeGold, {
    "Free gold",  // en
    "무료 골드",  // ko
    "無料ゴールド",  // ja
    "免費金幣",  // zh-hant
    "Oro gratis",  // es
    "Бесплатное золото",  // ru
    "Ouro grátis",  // pt-br
    "Gratis-Gold",  // de
    "Or gratuit",  // fr
    "免费金币",  // zh-hans
    "Oro gratis",  // it
    "ทองฟรี",  // th
    "Emas gratis",  // id
    "Vàng miễn phí",  // vi
    "मुफ़्त सोना",  // hi
    "Bedava altın",  // tr
  }},
  {TextKey::Help, {
    "Help",  // en
    "도움말",  // ko
    "ヘルプ",  // ja
    "說明",  // zh-hant
    "Ayuda",  // es
    "Помощь",  // ru
    "Ajuda",  // pt-br
    "Hilfe",  // de
    "Aide",  // fr
    "帮助",  // zh-hans
    "Aiuto",  // it
    "วิธีเล่น",  // th
    "Bantuan",  // id
    "Trợ giúp",  // vi
    "सहायता",  // hi
    "Yardım",  // tr
  }},
  {TextKey::Share, {
    "Share",  // en
    "공유",  // ko
    "シェア",  // ja
    "分享",  // zh-hant
    "Compartir",  // es
    "Поделиться",  // ru
    "Compartilhar",  // pt-br
    "Teilen",  // de
    "Partager",  // fr
    "分享",  // zh-hans
    "Condividi",  // it
    "แชร์",  // th
    "Bagikan",  // id
    "Chia sẻ",  // vi
    "शेयर करें",  // hi
    "Paylaş",  // tr
  }},
  {TextKey::Privacy, {
    "Privacy",  // en
    "개인정보",  // ko
    "プライバシー",  // ja
    "隱私",  // zh-hant
    "Privacidad",  // es
    "Конфиденциальность",  // ru
    "Privacidade",  // pt-br
    "Datenschutz",  // de
    "Confidentialité",  // fr
    "隐私",  // zh-hans
    "Privacy",  // it
    "ความเป็นส่วนตัว",  // th
    "Privasi",  // id
    "Quyền riêng tư",  // vi
    "गोपनीयता",  // hi
    "Gizlilik",  // tr
  }},
  {TextKey::YouTube, {
    "YouTube",  // en
    "YouTube",  // ko
    "YouTube",  // ja
    "YouTube",  // zh-hant
    "YouTube",  // es
    "YouTube",  // ru
    "YouTube",  // pt-br
    "YouTube",  // de
    "YouTube",  // fr
    "YouTube",  // zh-hans
    "YouTube",  // it
    "YouTube",  // th
    "YouTube",  // id
    "YouTube",  // vi
    "YouTube",  // hi
    "YouTube",  // tr
  }},
  {TextKey::Facebook, {
    "Facebook",  // en
    "Facebook",  // ko
    "Facebook",  // ja
    "Facebook",  // zh-hant
    "Facebook",  // es
    "Facebook",  // ru
    "Facebook",  // pt-br
    "Facebook",  // de
    "Facebook",  // fr
    "Facebook",  // zh-hans
    "Facebook",  // it
    "Facebook",  // th
    "Facebook",  // id
    "Facebook",  // vi
    "Facebook",  // hi
    "Facebook",  // tr
  }},
  {TextKey::Classic, {
    "Classic",  // en
    "클래식",  // ko
    "クラシック",  // ja
    "經典",  // zh-hant
    "Clásico",  // es
    "Классика",  // ru
    "Clássico",  // pt-br
    "Klassisch",  // de
    "Classique",  // fr
    "经典",  // zh-hans
    "Classica",  // it
    "คลาสสิก",  // th
    "Klasik",  // id
    "Cổ điển",  // vi
    "क्लासिक",  // hi
    "Klasik",  // tr
  }},
  {TextKey::Gold, {
    "Gold",  // en
    "골드",  // ko
    "ゴールド",  // ja
    "金幣",  // zh-hant
    "Oro",  // es
    "Золото",  // ru
    "Ouro",  // pt-br
    "Gold",  // de
    "Or",  // fr
    "金币",  // zh-hans
    "Oro",  // it
    "ทอง",  // th
    "Emas",  // id
    "Vàng",  // vi
    "सोना",  // hi
    "Altın",  // tr
  }},
  {TextKey::GoldAmount, {
    "{0} gold",  // en
    "{0} 골드",  // ko
    "{0} ゴールド",  // ja
    "{0} 金幣",  // zh-hant
    "{0} de oro",  // es
    "Золото: {0}",  // ru
    "{0} de ouro",  // pt-br
    "{0} Gold",  // de
    "{0} or",  // fr
    "{0} 金币",  // zh-hans
    "{0} oro",  // it
    "{0} ทอง",  // th
    "{0} emas",  // id
    "{0} vàng",  // vi
    "{0} सोना",  // hi
    "{0} altın",  // tr
  }},
  {TextKey::Hint, {
    "Hint",  // en
    "힌트",  // ko
    "ヒント",  // ja
    "提示",  // zh-hant
    "Pista",  // es
    "Подсказка",  // ru
    "Dica",  // pt-br
    "Tipp",  // de
    "Indice",  // fr
    "提示",  // zh-hans
    "Aiuto",  // it
    "คำใบ้",  // th
    "Petunjuk",  // id
    "Gợi ý",  // vi
    "संकेत",  // hi
    "İpucu",  // tr
  }},
  {TextKey::Loading, {
    "Loading",  // en
    "불러오는 중",  // ko
    "読み込み中",  // ja
    "載入中",  // zh-hant
    "Cargando",  // es
    "Загрузка",  // ru
    "Carregando",  // pt-br
    "Wird geladen",  // de
    "Chargement",  // fr
    "加载中",  // zh-hans
    "Caricamento",  // it
    "กำลังโหลด",  // th
    "Memuat",  // id
    "Đang tải",  // vi
    "लोड हो रहा है",  // hi
    "Yükleniyor",  // tr
  }},
  {TextKey::MenuThreeSizeMissions, {
    "3×3×3 missions",  // en
    "3×3×3 미션",  // ko
    "3×3×3 ミッション",  // ja
    "3×3×3 任務",  // zh-hant
    "Misiones 3×3×3",  // es
    "Задания 3×3×3",  // ru
    "Missões 3×3×3",  // pt-br
    "3×3×3-Missionen",  // de
    "Missions 3×3×3",  // fr
    "3×3×3 任务",  // zh-hans
    "Missioni 3×3×3",  // it
    "ภารกิจ 3×3×3",  // th
    "Misi 3×3×3",  // id
    "Nhiệm vụ 3×3×3",  // vi
    "3×3×3 मिशन",  // hi
    "3×3×3 görevleri",  // tr
  }},
  {TextKey::MenuAccount, {
    "Account",  // en
    "계정",  // ko
    "アカウント",  // ja
    "帳號",  // zh-hant
    "Cuenta",  // es
    "Аккаунт",  // ru
    "Conta",  // pt-br
    "Konto",  // de
    "Compte",  // fr
    "账号",  // zh-hans
    "Account",  // it
    "บัญชี",  // th
    "Akun",  // id
    "Tài khoản",  // vi
    "खाता",  // hi
    "Hesap",  // tr
  }},
  {TextKey::MenuMoreGames, {
    "More games",  // en
    "더 많은 게임",  // ko
    "その他のゲーム",  // ja
    "更多遊戲",  // zh-hant
    "Más juegos",  // es
    "Другие игры",  // ru
    "Mais jogos",  // pt-br
    "Mehr Spiele",  // de
    "Plus de jeux",  // fr
    "更多游戏",  // zh-hans
    "Altri giochi",  // it
    "เกมอื่น ๆ",  // th
    "Game lainnya",  // id
    "Trò chơi khác",  // vi
    "और खेल",  // hi
    "Diğer oyunlar",  // tr
  }},
  {TextKey::MenuQuit, {
    "Quit",  // en
    "종료",  // ko
    "終了",  // ja
    "結束",  // zh-hant
    "Salir",  // es
    "Выйти",  // ru
    "Sair",  // pt-br
    "Beenden",  // de
    "Quitter",  // fr
    "结束",  // zh-hans
    "Esci",  // it
    "ออก",  // th
    "Keluar",  // id
    "Thoát",  // vi
    "बंद करें",  // hi
    "Çık",  // tr
  }},
  {TextKey::MenuStay, {
    "Stay",  // en
    "계속하기",  // ko
    "キャンセル",  // ja
    "留下",  // zh-hant
    "Quedarme",  // es
    "Остаться",  // ru
    "Ficar",  // pt-br
    "Bleiben",  // de
    "Rester",  // fr
    "留下",  // zh-hans
    "Resta",  // it
    "เล่นต่อ",  // th
    "Tetap",  // id
    "Ở lại",  // vi
    "रुकें",  // hi
    "Kal",  // tr
  }},
  {TextKey::MenuRecordsTitle, {
    "Your records",  // en
    "나의 기록",  // ko
    "あなたの記録",  // ja
    "我的紀錄",  // zh-hant
    "Tus récords",  // es
    "Ваши рекорды",  // ru
    "Seus recordes",  // pt-br
    "Deine Rekorde",  // de
    "Vos records",  // fr
    "我的记录",  // zh-hans
    "I tuoi record",  // it
    "สถิติของคุณ",  // th
    "Rekor kamu",  // id
    "Kỷ lục của bạn",  // vi
    "आपके रिकॉर्ड",  // hi
    "Rekorların",  // tr
  }},
  {TextKey::MenuNextVersion, {
    "Coming with the next version",  // en
    "다음 버전에서 만나요",  // ko
    "次のバージョンで登場します",  // ja
    "將在下一個版本推出",  // zh-hant
    "Llegará en la próxima versión",  // es
    "Появится в следующей версии",  // ru
    "Chega na próxima versão",  // pt-br
    "Kommt mit der nächsten Version",  // de
    "Arrive dans la prochaine version",  // fr
    "将在下一个版本推出",  // zh-hans
    "In arrivo con la prossima versione",  // it
    "จะมาในเวอร์ชันถัดไป",  // th
    "Hadir di versi berikutnya",  // id
    "Sẽ có trong phiên bản tới",  // vi
    "अगले संस्करण में आएगा",  // hi
    "Bir sonraki sürümde geliyor",  // tr
  }},
  {TextKey::MenuRewardReceived, {
    "You received {0} gold.",  // en
    "{0} 골드를 받았습니다.",  // ko
    "{0} ゴールドを受け取りました。",  // ja
    "已獲得 {0} 金幣。",  // zh-hant
    "Has recibido {0} de oro.",  // es
    "Вы получили золото: {0}.",  // ru
    "Você recebeu {0} de ouro.",  // pt-br
    "Du hast {0} Gold erhalten.",  // de
    "Vous avez reçu {0} or.",  // fr
    "已获得 {0} 金币。",  // zh-hans
    "Hai ricevuto {0} oro.",  // it
    "คุณได้รับ {0} ทอง",  // th
    "Kamu menerima {0} emas.",  // id
    "Bạn đã nhận {0} vàng.",  // vi
    "आपको {0} सोना मिला।",  // hi
    "{0} altın aldın.",  // tr
  }},
  {TextKey::Achievements, {
    "Achievements",  // en
    "업적",  // ko
    "実績",  // ja
    "成就",  // zh-hant
    "Logros",  // es
    "Достижения",  // ru
    "Conquistas",  // pt-br
    "Erfolge",  // de
    "Succès",  // fr
    "成就",  // zh-hans
    "Obiettivi",  // it
    "ความสำเร็จ",  // th
    "Pencapaian",  // id
    "Thành tích",  // vi
    "उपलब्धियाँ",  // hi
    "Başarımlar",  // tr
  }},
  {TextKey::Leaderboards, {
    "Leaderboards",  // en
    "순위표",  // ko
    "ランキング",  // ja
    "排行榜",  // zh-hant
    "Clasificaciones",  // es
    "Таблицы рекордов",  // ru
    "Classificações",  // pt-br
    "Bestenlisten",  // de
    "Classements",  // fr
    "排行榜",  // zh-hans
    "Classifiche",  // it
    "กระดานผู้นำ",  // th
    "Papan peringkat",  // id
    "Bảng xếp hạng",  // vi
    "लीडरबोर्ड",  // hi
    "Sıralamalar",  // tr
  }},
  {TextKey::SignIn, {
    "Sign in",  // en
    "로그인",  // ko
    "サインイン",  // ja
    "登入",  // zh-hant
    "Iniciar sesión",  // es
    "Войти",  // ru
    "Entrar",  // pt-br
    "Anmelden",  // de
    "Se connecter",  // fr
    "登录",  // zh-hans
    "Accedi",  // it
    "ลงชื่อเข้าใช้",  // th
    "Masuk",  // id
    "Đăng nhập",  // vi
    "साइन इन करें",  // hi
    "Giriş yap",  // tr
  }},
  {TextKey::SignOut, {
    "Sign out",  // en
    "로그아웃",  // ko
    "サインアウト",  // ja
    "登出",  // zh-hant
    "Cerrar sesión",  // es
    "Выйти",  // ru
    "Sair",  // pt-br
    "Abmelden",  // de
    "Se déconnecter",  // fr
    "退出登录",  // zh-hans
    "Esci",  // it
    "ออกจากระบบ",  // th
    "Keluar",  // id
    "Đăng xuất",  // vi
    "साइन आउट करें",  // hi
    "Çıkış yap",  // tr
  }},
  {TextKey::Language, {
    "Language",  // en
    "언어",  // ko
    "言語",  // ja
    "語言",  // zh-hant
    "Idioma",  // es
    "Язык",  // ru
    "Idioma",  // pt-br
    "Sprache",  // de
    "Langue",  // fr
    "语言",  // zh-hans
    "Lingua",  // it
    "ภาษา",  // th
    "Bahasa",  // id
    "Ngôn ngữ",  // vi
    "भाषा",  // hi
    "Dil",  // tr
  }},
  {TextKey::LanguageTitle, {
    "Choose a language",  // en
    "언어 선택",  // ko
    "言語を選択",  // ja
    "選擇語言",  // zh-hant
    "Elige un idioma",  // es
    "Выберите язык",  // ru
    "Escolha um idioma",  // pt-br
    "Sprache wählen",  // de
    "Choisissez une langue",  // fr
    "选择语言",  // zh-hans
    "Scegli una lingua",  // it
    "เลือกภาษา",  // th
    "Pilih bahasa",  // id
    "Chọn ngôn ngữ",  // vi
    "भाषा चुनें",  // hi
    "Dil seç",  // tr
  }},
  {TextKey::About, {
    "About",  // en
    "정보",  // ko
    "このゲームについて",  // ja
    "關於",  // zh-hant
    "Acerca de",  // es
    "Об игре",  // ru
    "Sobre",  // pt-br
    "Über",  // de
    "À propos",  // fr
    "关于",  // zh-hans
    "Informazioni",  // it
    "เกี่ยวกับ",  // th
    "Tentang",  // id
    "Giới thiệu",  // vi
    "परिचय",  // hi
    "Hakkında",  // tr
  }},
  {TextKey::AboutVersion, {
    "Version {0}",  // en
    "버전 {0}",  // ko
    "バージョン {0}",  // ja
    "版本 {0}",  // zh-hant
    "Versión {0}",  // es
    "Версия {0}",  // ru
    "Versão {0}",  // pt-br
    "Version {0}",  // de
    "Version {0}",  // fr
    "版本 {0}",  // zh-hans
    "Versione {0}",  // it
    "เวอร์ชัน {0}",  // th
    "Versi {0}",  // id
    "Phiên bản {0}",  // vi
    "संस्करण {0}",  // hi
    "Sürüm {0}",  // tr
  }},
  {TextKey::AboutDevice, {
    "Device {0}",  // en
    "기기 {0}",  // ko
    "端末 {0}",  // ja
    "裝置 {0}",  // zh-hant
    "Dispositivo {0}",  // es
    "Устройство {0}",  // ru
    "Dispositivo {0}",  // pt-br
    "Gerät {0}",  // de
    "Appareil {0}",  // fr
    "设备 {0}",  // zh-hans
    "Dispositivo {0}",  // it
    "อุปกรณ์ {0}",  // th
    "Perangkat {0}",  // id
    "Thiết bị {0}",  // vi
    "डिवाइस {0}",  // hi
    "Cihaz {0}",  // tr
  }},
  {TextKey::SignedInNote, {
    "Signed in: a copy of your progress is kept in the cloud. Sign out to keep it on this computer only.",  // en
    "로그인됨: 진행 상황의 사본이 클라우드에 보관됩니다. 이 컴퓨터에만 두려면 로그아웃하세요.",  // ko
    "サインイン中：進行状況のコピーがクラウドに保存されます。このコンピューターだけに保存するにはサインアウトしてください。",  // ja
    "已登入：進度的副本會保存在雲端。若只想保存在這台電腦上，請登出。",  // zh-hant
    "Sesión iniciada: se guarda una copia de tu progreso en la nube. Cierra sesión para guardarlo solo en este ordenador.",  // es
    "Вы вошли: копия прогресса хранится в облаке. Выйдите, чтобы хранить его только на этом компьютере.",  // ru
    "Conectado: uma cópia do seu progresso fica na nuvem. Saia para mantê-lo só neste computador.",  // pt-br
    "Angemeldet: Eine Kopie deines Fortschritts liegt in der Cloud. Melde dich ab, um ihn nur auf diesem Computer zu behalten.",  // de
    "Connecté : une copie de votre progression est gardée dans le cloud. Déconnectez-vous pour la garder sur cet ordinateur seulement.",  // fr
    "已登录：进度的副本会保存在云端。若只想保存在这台电脑上，请退出登录。",  // zh-hans
    "Accesso effettuato: una copia dei tuoi progressi è tenuta nel cloud. Esci per tenerli solo su questo computer.",  // it
    "ลงชื่อเข้าใช้แล้ว: สำเนาความคืบหน้าของคุณถูกเก็บไว้บนคลาวด์ ออกจากระบบเพื่อเก็บไว้ในคอมพิวเตอร์เครื่องนี้เท่านั้น",  // th
    "Sudah masuk: salinan kemajuanmu disimpan di cloud. Keluar untuk menyimpannya di komputer ini saja.",  // id
    "Đã đăng nhập: một bản sao tiến trình được lưu trên đám mây. Đăng xuất để chỉ lưu trên máy tính này.",  // vi
    "साइन इन है: आपकी प्रगति की एक प्रति क्लाउड में रखी जाती है। केवल इस कंप्यूटर पर रखने के लिए साइन आउट करें।",  // hi
    "Oturum açık: ilerlemenin bir kopyası bulutta tutulur. Yalnızca bu bilgisayarda tutmak için oturumu kapat.",  // tr
  }},
  {TextKey::SignedOutNote, {
    "Not signed in: your progress is saved on this computer only. Sign in to keep a copy in the cloud.",  // en
    "로그인하지 않음: 진행 상황은 이 컴퓨터에만 저장됩니다. 클라우드에 사본을 두려면 로그인하세요.",  // ko
    "サインインしていません：進行状況はこのコンピューターだけに保存されます。クラウドにコピーを残すにはサインインしてください。",  // ja
    "未登入：進度只儲存在這台電腦上。登入即可在雲端保存副本。",  // zh-hant
    "Sin sesión: tu progreso se guarda solo en este ordenador. Inicia sesión para guardar una copia en la nube.",  // es
    "Вы не вошли: прогресс хранится только на этом компьютере. Войдите, чтобы хранить копию в облаке.",  // ru
    "Não conectado: seu progresso fica só neste computador. Entre para manter uma cópia na nuvem.",  // pt-br
    "Nicht angemeldet: Dein Fortschritt liegt nur auf diesem Computer. Melde dich an, um eine Kopie in der Cloud zu behalten.",  // de
    "Non connecté : votre progression est enregistrée sur cet ordinateur seulement. Connectez-vous pour en garder une copie dans le cloud.",  // fr
    "未登录：进度只保存在这台电脑上。登录即可在云端保存副本。",  // zh-hans
    "Accesso non effettuato: i tuoi progressi sono salvati solo su questo computer. Accedi per tenerne una copia nel cloud.",  // it
    "ยังไม่ได้ลงชื่อเข้าใช้: ความคืบหน้าถูกบันทึกไว้ในคอมพิวเตอร์เครื่องนี้เท่านั้น ลงชื่อเข้าใช้เพื่อเก็บสำเนาไว้บนคลาวด์",  // th
    "Belum masuk: kemajuanmu hanya disimpan di komputer ini. Masuk untuk menyimpan salinan di cloud.",  // id
    "Chưa đăng nhập: tiến trình chỉ được lưu trên máy tính này. Đăng nhập để lưu một bản sao trên đám mây.",  // vi
    "साइन इन नहीं है: आपकी प्रगति केवल इस कंप्यूटर पर सहेजी जाती है। क्लाउड में प्रति रखने के लिए साइन इन करें।",  // hi
    "Oturum kapalı: ilerlemen yalnızca bu bilgisayarda kayıtlı. Bulutta bir kopya tutmak için oturum aç.",  // tr
  }},
  {TextKey::RecordsBestScores, {
    "Best scores",  // en
    "최고 기록",  // ko
    "ベストスコア",  // ja
    "最佳成績",  // zh-hant
    "Mejores puntuaciones",  // es
    "Лучшие результаты",  // ru
    "Melhores pontuações",  // pt-br
    "Bestwerte",  // de
    "Meilleurs scores",  // fr
    "最佳成绩",  // zh-hans
    "Migliori punteggi",  // it
    "คะแนนสูงสุด",  // th
    "Skor terbaik",  // id
    "Điểm cao nhất",  // vi
    "सर्वश्रेष्ठ स्कोर",  // hi
    "En iyi skorlar",  // tr
  }},
  {TextKey::RecordsNoneYet, {
    "none yet",  // en
    "아직 없음",  // ko
    "まだありません",  // ja
    "尚無紀錄",  // zh-hant
    "ninguno todavía",  // es
    "пока нет",  // ru
    "nenhum ainda",  // pt-br
    "noch keine",  // de
    "aucun pour le moment",  // fr
    "暂无记录",  // zh-hans
    "ancora nessuno",  // it
    "ยังไม่มี",  // th
    "belum ada",  // id
    "chưa có",  // vi
    "अभी कोई नहीं",  // hi
    "henüz yok",  // tr
  }},
  {TextKey::RecordsUnlocked, {
    "unlocked",  // en
    "달성",  // ko
    "達成",  // ja
    "已達成",  // zh-hant
    "desbloqueado",  // es
    "получено",  // ru
    "desbloqueada",  // pt-br
    "freigeschaltet",  // de
    "débloqué",  // fr
    "已达成",  // zh-hans
    "sbloccato",  // it
    "ปลดล็อกแล้ว",  // th
    "terbuka",  // id
    "đã mở khóa",  // vi
    "अनलॉक",  // hi
    "açıldı",  // tr
  }},
  {TextKey::RecordsProgress, {
    "progress {0}",  // en
    "진행도 {0}",  // ko
    "進行度 {0}",  // ja
    "進度 {0}",  // zh-hant
    "progreso {0}",  // es
    "прогресс {0}",  // ru
    "progresso {0}",  // pt-br
    "Fortschritt {0}",  // de
    "progression {0}",  // fr
    "进度 {0}",  // zh-hans
    "progresso {0}",  // it
    "ความคืบหน้า {0}",  // th
    "kemajuan {0}",  // id
    "tiến độ {0}",  // vi
    "प्रगति {0}",  // hi
    "ilerleme {0}",  // tr
  }},
  {TextKey::AchClearAStage, {
    "Clear a stage",  // en
    "스테이지 클리어",  // ko
    "ステージをクリア",  // ja
    "通過一個關卡",  // zh-hant
    "Supera un nivel",  // es
    "Пройдите уровень",  // ru
    "Conclua uma fase",  // pt-br
    "Schaffe ein Level",  // de
    "Réussissez un niveau",  // fr
    "通过一个关卡",  // zh-hans
    "Supera un livello",  // it
    "ผ่านหนึ่งด่าน",  // th
    "Selesaikan satu tahap",  // id
    "Qua một màn",  // vi
    "एक स्टेज पूरा करें",  // hi
    "Bir bölümü geç",  // tr
  }},
  {TextKey::AchFirstVersusWin, {
    "First versus win",  // en
    "첫 대전 승리",  // ko
    "初めての対戦勝利",  // ja
    "首次對戰勝利",  // zh-hant
    "Primera victoria en duelo",  // es
    "Первая победа в дуэли",  // ru
    "Primeira vitória no versus",  // pt-br
    "Erster Duell-Sieg",  // de
    "Première victoire en duel",  // fr
    "首次对战胜利",  // zh-hans
    "Prima vittoria in sfida",  // it
    "ชนะการประลองครั้งแรก",  // th
    "Kemenangan tanding pertama",  // id
    "Thắng trận đối kháng đầu tiên",  // vi
    "पहली मुकाबला जीत",  // hi
    "İlk düello galibiyeti",  // tr
  }},
  {TextKey::AchStars, {
    "{0} stars",  // en
    "별 {0}개",  // ko
    "星 {0} 個",  // ja
    "{0} 顆星",  // zh-hant
    "{0} estrellas",  // es
    "Звёзды: {0}",  // ru
    "{0} estrelas",  // pt-br
    "{0} Sterne",  // de
    "{0} étoiles",  // fr
    "{0} 颗星",  // zh-hans
    "{0} stelle",  // it
    "{0} ดาว",  // th
    "{0} bintang",  // id
    "{0} sao",  // vi
    "{0} सितारे",  // hi
    "{0} yıldız",  // tr
  }},
  {TextKey::AchVersusWins, {
    "{0} versus wins",  // en
    "대전 {0}승",  // ko
    "対戦 {0} 勝",  // ja
    "對戰 {0} 勝",  // zh-hant
    "{0} victorias en duelo",  // es
    "Победы в дуэлях: {0}",  // ru
    "{0} vitórias no versus",  // pt-br
    "{0} Duell-Siege",  // de
    "{0} victoires en duel",  // fr
    "对战 {0} 胜",  // zh-hans
    "{0} vittorie in sfida",  // it
    "ชนะการประลอง {0} ครั้ง",  // th
    "{0} kemenangan tanding",  // id
    "{0} trận thắng đối kháng",  // vi
    "{0} मुकाबला जीत",  // hi
    "{0} düello galibiyeti",  // tr
  }},
  {TextKey::AchUseHints, {
    "Use hint items",  // en
    "힌트 아이템 사용",  // ko
    "ヒントアイテムを使う",  // ja
    "使用提示道具",  // zh-hant
    "Usa pistas",  // es
    "Используйте подсказки",  // ru
    "Use dicas",  // pt-br
    "Nutze Tipps",  // de
    "Utilisez des indices",  // fr
    "使用提示道具",  // zh-hans
    "Usa gli aiuti",  // it
    "ใช้ไอเทมคำใบ้",  // th
    "Gunakan item petunjuk",  // id
    "Dùng vật phẩm gợi ý",  // vi
    "संकेत आइटम इस्तेमाल करें",  // hi
    "İpucu kullan",  // tr
  }},
  {TextKey::AchClearSize, {
    "Clear the {0}",  // en
    "{0} 완성",  // ko
    "{0} をクリア",  // ja
    "完成 {0}",  // zh-hant
    "Resuelve el {0}",  // es
    "Соберите {0}",  // ru
    "Resolva o {0}",  // pt-br
    "Löse den {0}",  // de
    "Résolvez le {0}",  // fr
    "完成 {0}",  // zh-hans
    "Risolvi il {0}",  // it
    "ไขลูกบาศก์ {0}",  // th
    "Selesaikan {0}",  // id
    "Giải khối {0}",  // vi
    "{0} हल करें",  // hi
    "{0} küpünü çöz",  // tr
  }},
  {TextKey::BoardStagesCleared, {
    "Stages cleared",  // en
    "클리어한 스테이지",  // ko
    "クリアしたステージ",  // ja
    "已通過關卡",  // zh-hant
    "Niveles superados",  // es
    "Пройдено уровней",  // ru
    "Fases concluídas",  // pt-br
    "Geschaffte Level",  // de
    "Niveaux réussis",  // fr
    "已通过关卡",  // zh-hans
    "Livelli superati",  // it
    "ด่านที่ผ่าน",  // th
    "Tahap selesai",  // id
    "Màn đã qua",  // vi
    "पूरे किए स्टेज",  // hi
    "Geçilen bölümler",  // tr
  }},
  {TextKey::BoardStars, {
    "Stars",  // en
    "별",  // ko
    "星",  // ja
    "星星",  // zh-hant
    "Estrellas",  // es
    "Звёзды",  // ru
    "Estrelas",  // pt-br
    "Sterne",  // de
    "Étoiles",  // fr
    "星星",  // zh-hans
    "Stelle",  // it
    "ดาว",  // th
    "Bintang",  // id
    "Sao",  // vi
    "सितारे",  // hi
    "Yıldızlar",  // tr
  }},
  {TextKey::BoardVersusWins, {
    "Versus wins",  // en
    "대전 승리",  // ko
    "対戦勝利数",  // ja
    "對戰勝場",  // zh-hant
    "Victorias en duelo",  // es
    "Победы в дуэлях",  // ru
    "Vitórias no versus",  // pt-br
    "Duell-Siege",  // de
    "Victoires en duel",  // fr
    "对战胜场",  // zh-hans
    "Vittorie in sfida",  // it
    "ชนะการประลอง",  // th
    "Kemenangan tanding",  // id
    "Trận thắng đối kháng",  // vi
    "मुकाबला जीत",  // hi
    "Düello galibiyetleri",  // tr
  }},
  {TextKey::BoardSizeTime, {
    "{0} time",  // en
    "{0} 시간",  // ko
    "{0} タイム",  // ja
    "{0} 時間",  // zh-hant
    "Tiempo {0}",  // es
    "Время {0}",  // ru
    "Tempo {0}",  // pt-br
    "Zeit {0}",  // de
    "Temps {0}",  // fr
    "{0} 时间",  // zh-hans
    "Tempo {0}",  // it
    "เวลา {0}",  // th
    "Waktu {0}",  // id
    "Thời gian {0}",  // vi
    "{0} समय",  // hi
    "{0} süresi",  // tr
  }},
  {TextKey::BoardMission, {
    "3×3×3 mission {0}",  // en
    "3×3×3 미션 {0}",  // ko
    "3×3×3 ミッション {0}",  // ja
    "3×3×3 任務 {0}",  // zh-hant
    "Misión 3×3×3 {0}",  // es
    "Задание 3×3×3 №{0}",  // ru
    "Missão 3×3×3 {0}",  // pt-br
    "3×3×3-Mission {0}",  // de
    "Mission 3×3×3 {0}",  // fr
    "3×3×3 任务 {0}",  // zh-hans
    "Missione 3×3×3 {0}",  // it
    "ภารกิจ 3×3×3 ที่ {0}",  // th
    "Misi 3×3×3 {0}",  // id
    "Nhiệm vụ 3×3×3 số {0}",  // vi
    "3×3×3 मिशन {0}",  // hi
    "3×3×3 görev {0}",  // tr
  }},
  {TextKey::StageNumber, {
    "Stage {0}",  // en
    "스테이지 {0}",  // ko
    "ステージ {0}",  // ja
    "第 {0} 關",  // zh-hant
    "Nivel {0}",  // es
    "Уровень {0}",  // ru
    "Fase {0}",  // pt-br
    "Level {0}",  // de
    "Niveau {0}",  // fr
    "第 {0} 关",  // zh-hans
    "Livello {0}",  // it
    "ด่าน {0}",  // th
    "Tahap {0}",  // id
    "Màn {0}",  // vi
    "स्टेज {0}",  // hi
    "Bölüm {0}",  // tr
  }},
  {TextKey::StageWord, {
    "Stage",  // en
    "스테이지",  // ko
    "ステージ",  // ja
    "關卡",  // zh-hant
    "Nivel",  // es
    "Уровень",  // ru
    "Fase",  // pt-br
    "Level",  // de
    "Niveau",  // fr
    "关卡",  // zh-hans
    "Livello",  // it
    "ด่าน",  // th
    "Tahap",  // id
    "Màn",  // vi
    "स्टेज",  // hi
    "Bölüm",  // tr
  }},
  {TextKey::Skip, {
    "Skip",  // en
    "건너뛰기",  // ko
    "スキップ",  // ja
    "略過",  // zh-hant
    "Saltar",  // es
    "Пропустить",  // ru
    "Pular",  // pt-br
    "Überspringen",  // de
    "Passer",  // fr
    "跳过",  // zh-hans
    "Salta",  // it
    "ข้าม",  // th
    "Lewati",  // id
    "Bỏ qua",  // vi
    "छोड़ें",  // hi
    "Geç",  // tr
  }},
  {TextKey::TutorialZoom, {
    "Pinch to zoom\nMouse: turn the wheel or right-drag",  // en
    "두 손가락을 오므려 확대·축소\n마우스: 휠을 돌리거나 오른쪽 드래그",  // ko
    "ピンチでズーム\nマウス：ホイールを回すか右ドラッグ",  // ja
    "雙指縮放\n滑鼠：轉動滾輪或按右鍵拖曳",  // zh-hant
    "Pellizca para hacer zoom\nRatón: gira la rueda o arrastra con el botón derecho",  // es
    "Сведите пальцы для масштаба\nМышь: колесо или перетаскивание правой кнопкой",  // ru
    "Faça pinça para zoom\nMouse: gire a roda ou arraste com o botão direito",  // pt-br
    "Zum Zoomen die Finger spreizen\nMaus: Rad drehen oder rechts ziehen",  // de
    "Pincez pour zoomer\nSouris : molette ou glisser avec le bouton droit",  // fr
    "双指缩放\n鼠标：滚动滚轮或按右键拖动",  // zh-hans
    "Pizzica per lo zoom\nMouse: gira la rotella o trascina col tasto destro",  // it
    "ใช้สองนิ้วบีบเพื่อซูม\nเมาส์: หมุนล้อหรือลากด้วยปุ่มขวา",  // th
    "Cubit untuk memperbesar\nMouse: putar roda atau seret dengan tombol kanan",  // id
    "Chụm hai ngón để thu phóng\nChuột: lăn bánh xe hoặc kéo chuột phải",  // vi
    "ज़ूम के लिए दो उँगलियों से पिंच करें\nमाउस: व्हील घुमाएँ या दायाँ बटन दबाकर खींचें",  // hi
    "Yakınlaştırmak için iki parmakla sıkıştır\nFare: tekerleği çevir ya da sağ tuşla sürükle",  // tr
  }},
  {TextKey::TutorialRotate, {
    "Drag beside the cube to turn it\nMouse: left-drag beside the cube",  // en
    "큐브 옆을 드래그해 큐브를 돌리세요\n마우스: 큐브 옆에서 왼쪽 드래그",  // ko
    "キューブの横をドラッグして回転\nマウス：キューブの横で左ドラッグ",  // ja
    "在方塊旁拖曳來轉動它\n滑鼠：在方塊旁按左鍵拖曳",  // zh-hant
    "Arrastra junto al cubo para girarlo\nRatón: arrastra con el botón izquierdo junto al cubo",  // es
    "Проведите рядом с кубом, чтобы повернуть его\nМышь: левой кнопкой рядом с кубом",  // ru
    "Arraste ao lado do cubo para girá-lo\nMouse: arraste com o botão esquerdo ao lado do cubo",  // pt-br
    "Neben dem Würfel ziehen, um ihn zu drehen\nMaus: neben dem Würfel links ziehen",  // de
    "Glissez à côté du cube pour le tourner\nSouris : glisser à gauche à côté du cube",  // fr
    "在魔方旁拖动来转动它\n鼠标：在魔方旁按左键拖动",  // zh-hans
    "Trascina accanto al cubo per girarlo\nMouse: trascina col tasto sinistro accanto al cubo",  // it
    "ลากข้าง ๆ ลูกบาศก์เพื่อหมุน\nเมาส์: ลากด้วยปุ่มซ้ายข้าง ๆ ลูกบาศก์",  // th
    "Seret di samping kubus untuk memutarnya\nMouse: seret dengan tombol kiri di samping kubus",  // id
    "Kéo bên cạnh khối để xoay nó\nChuột: kéo chuột trái bên cạnh khối",  // vi
    "घुमाने के लिए क्यूब के पास खींचें\nमाउस: क्यूब के पास बायाँ बटन दबाकर खींचें",  // hi
    "Çevirmek için küpün yanında sürükle\nFare: küpün yanında sol tuşla sürükle",  // tr
  }},
  {TextKey::TutorialTwist, {
    "Twist with two fingers\nMouse: right-drag around the centre",  // en
    "두 손가락으로 비틀어 돌리세요\n마우스: 가운데 주위로 오른쪽 드래그",  // ko
    "2本の指でひねって回転\nマウス：中心の周りを右ドラッグ",  // ja
    "用兩根手指旋轉\n滑鼠：繞著中心按右鍵拖曳",  // zh-hant
    "Gira con dos dedos\nRatón: arrastra con el botón derecho alrededor del centro",  // es
    "Поверните двумя пальцами\nМышь: правой кнопкой вокруг центра",  // ru
    "Gire com dois dedos\nMouse: arraste com o botão direito em volta do centro",  // pt-br
    "Mit zwei Fingern drehen\nMaus: rechts um die Mitte ziehen",  // de
    "Tournez avec deux doigts\nSouris : glisser à droite autour du centre",  // fr
    "用两根手指旋转\n鼠标：绕着中心按右键拖动",  // zh-hans
    "Ruota con due dita\nMouse: trascina col tasto destro attorno al centro",  // it
    "ใช้สองนิ้วบิดเพื่อหมุน\nเมาส์: ลากด้วยปุ่มขวารอบจุดกึ่งกลาง",  // th
    "Putar dengan dua jari\nMouse: seret dengan tombol kanan mengitari tengah",  // id
    "Xoay bằng hai ngón tay\nChuột: kéo chuột phải quanh tâm",  // vi
    "दो उँगलियों से मरोड़ें\nमाउस: बीच के चारों ओर दायाँ बटन दबाकर खींचें",  // hi
    "İki parmakla döndür\nFare: merkezin çevresinde sağ tuşla sürükle",  // tr
  }},
  {TextKey::TutorialTurn, {
    "Swipe on the cube to turn a layer\nMouse: left-drag across the cube",  // en
    "큐브 위를 밀어 한 층을 돌리세요\n마우스: 큐브 위에서 왼쪽 드래그",  // ko
    "キューブをスワイプして列を回転\nマウス：キューブの上で左ドラッグ",  // ja
    "在方塊上滑動來轉動一層\n滑鼠：在方塊上按左鍵拖曳",  // zh-hant
    "Desliza sobre el cubo para girar una capa\nRatón: arrastra con el botón izquierdo sobre el cubo",  // es
    "Проведите по кубу, чтобы повернуть слой\nМышь: левой кнопкой по кубу",  // ru
    "Deslize no cubo para girar uma camada\nMouse: arraste com o botão esquerdo sobre o cubo",  // pt-br
    "Über den Würfel wischen, um eine Ebene zu drehen\nMaus: links über den Würfel ziehen",  // de
    "Balayez le cube pour tourner une couche\nSouris : glisser à gauche sur le cube",  // fr
    "在魔方上滑动来转动一层\n鼠标：在魔方上按左键拖动",  // zh-hans
    "Scorri sul cubo per girare uno strato\nMouse: trascina col tasto sinistro sul cubo",  // it
    "ปัดบนลูกบาศก์เพื่อหมุนหนึ่งชั้น\nเมาส์: ลากด้วยปุ่มซ้ายบนลูกบาศก์",  // th
    "Geser di atas kubus untuk memutar satu lapisan\nMouse: seret dengan tombol kiri di atas kubus",  // id
    "Vuốt trên khối để xoay một tầng\nChuột: kéo chuột trái ngang qua khối",  // vi
    "एक परत घुमाने के लिए क्यूब पर स्वाइप करें\nमाउस: क्यूब पर बायाँ बटन दबाकर खींचें",  // hi
    "Bir katmanı çevirmek için küpün üzerinde kaydır\nFare: küpün üzerinde sol tuşla sürükle",  // tr
  }},
  {TextKey::StageClear, {
    "Stage clear!",  // en
    "스테이지 클리어!",  // ko
    "ステージクリア！",  // ja
    "過關！",  // zh-hant
    "¡Nivel superado!",  // es
    "Уровень пройден!",  // ru
    "Fase concluída!",  // pt-br
    "Level geschafft!",  // de
    "Niveau réussi !",  // fr
    "过关！",  // zh-hans
    "Livello superato!",  // it
    "ผ่านด่านแล้ว!",  // th
    "Tahap selesai!",  // id
    "Qua màn!",  // vi
    "स्टेज पूरा!",  // hi
    "Bölüm tamam!",  // tr
  }},
  {TextKey::Solved, {
    "Solved!",  // en
    "완성!",  // ko
    "完成！",  // ja
    "完成！",  // zh-hant
    "¡Resuelto!",  // es
    "Собрано!",  // ru
    "Resolvido!",  // pt-br
    "Gelöst!",  // de
    "Résolu !",  // fr
    "完成！",  // zh-hans
    "Risolto!",  // it
    "สำเร็จ!",  // th
    "Selesai!",  // id
    "Hoàn thành!",  // vi
    "हल हो गया!",  // hi
    "Çözüldü!",  // tr
  }},
  {TextKey::WatchAd, {
    "Watch an ad",  // en
    "광고 보기",  // ko
    "広告を見る",  // ja
    "觀看廣告",  // zh-hant
    "Ver un anuncio",  // es
    "Смотреть рекламу",  // ru
    "Assistir a um anúncio",  // pt-br
    "Werbung ansehen",  // de
    "Regarder une pub",  // fr
    "观看广告",  // zh-hans
    "Guarda un video",  // it
    "ดูโฆษณา",  // th
    "Tonton iklan",  // id
    "Xem quảng cáo",  // vi
    "विज्ञापन देखें",  // hi
    "Reklam izle",  // tr
  }},
  {TextKey::TimeCaption, {
    "Time",  // en
    "시간",  // ko
    "タイム",  // ja
    "時間",  // zh-hant
    "Tiempo",  // es
    "Время",  // ru
    "Tempo",  // pt-br
    "Zeit",  // de
    "Temps",  // fr
    "时间",  // zh-hans
    "Tempo",  // it
    "เวลา",  // th
    "Waktu",  // id
    "Thời gian",  // vi
    "समय",  // hi
    "Süre",  // tr
  }},
  {TextKey::BestCaption, {
    "Best",  // en
    "최고 기록",  // ko
    "ベスト",  // ja
    "最佳",  // zh-hant
    "Mejor",  // es
    "Рекорд",  // ru
    "Melhor",  // pt-br
    "Bestzeit",  // de
    "Record",  // fr
    "最佳",  // zh-hans
    "Record",  // it
    "ดีที่สุด",  // th
    "Terbaik",  // id
    "Tốt nhất",  // vi
    "सर्वश्रेष्ठ",  // hi
    "En iyi",  // tr
  }},
  {TextKey::NewCube, {
    "New cube",  // en
    "새 큐브",  // ko
    "新しいキューブ",  // ja
    "新方塊",  // zh-hant
    "Cubo nuevo",  // es
    "Новый куб",  // ru
    "Novo cubo",  // pt-br
    "Neuer Würfel",  // de
    "Nouveau cube",  // fr
    "新魔方",  // zh-hans
    "Nuovo cubo",  // it
    "ลูกบาศก์ใหม่",  // th
    "Kubus baru",  // id
    "Khối mới",  // vi
    "नया क्यूब",  // hi
    "Yeni küp",  // tr
  }},
  {TextKey::OutOfMoves, {
    "Out of moves",  // en
    "이동 횟수 소진",  // ko
    "手数切れ",  // ja
    "步數用完了",  // zh-hant
    "Sin movimientos",  // es
    "Ходы закончились",  // ru
    "Sem movimentos",  // pt-br
    "Keine Züge mehr",  // de
    "Plus de coups",  // fr
    "步数用完了",  // zh-hans
    "Mosse finite",  // it
    "หมดจำนวนครั้ง",  // th
    "Langkah habis",  // id
    "Hết lượt",  // vi
    "चालें खत्म",  // hi
    "Hamle kalmadı",  // tr
  }},
  {TextKey::KeepGoing, {
    "Keep going with unlimited moves?",  // en
    "무제한 이동으로 계속하시겠습니까?",  // ko
    "手数無制限で続けますか？",  // ja
    "要以無限步數繼續嗎？",  // zh-hant
    "¿Seguir con movimientos ilimitados?",  // es
    "Продолжить без ограничения ходов?",  // ru
    "Continuar com movimentos ilimitados?",  // pt-br
    "Mit unbegrenzten Zügen weitermachen?",  // de
    "Continuer avec des coups illimités ?",  // fr
    "要以无限步数继续吗？",  // zh-hans
    "Continuare con mosse illimitate?",  // it
    "เล่นต่อแบบไม่จำกัดจำนวนครั้งหรือไม่?",  // th
    "Lanjut dengan langkah tanpa batas?",  // id
    "Tiếp tục với số lượt không giới hạn?",  // vi
    "असीमित चालों के साथ जारी रखें?",  // hi
    "Sınırsız hamleyle devam edilsin mi?",  // tr
  }},
  {TextKey::ContinueForGold, {
    "Continue   {0}",  // en
    "계속하기   {0}",  // ko
    "続ける   {0}",  // ja
    "繼續   {0}",  // zh-hant
    "Continuar   {0}",  // es
    "Продолжить   {0}",  // ru
    "Continuar   {0}",  // pt-br
    "Weiter   {0}",  // de
    "Continuer   {0}",  // fr
    "继续   {0}",  // zh-hans
    "Continua   {0}",  // it
    "เล่นต่อ   {0}",  // th
    "Lanjut   {0}",  // id
    "Tiếp tục   {0}",  // vi
    "जारी रखें   {0}",  // hi
    "Devam   {0}",  // tr
  }},
  {TextKey::NoThanks, {
    "No thanks",  // en
    "괜찮습니다",  // ko
    "結構です",  // ja
    "不用了",  // zh-hant
    "No, gracias",  // es
    "Нет, спасибо",  // ru
    "Não, obrigado",  // pt-br
    "Nein, danke",  // de
    "Non merci",  // fr
    "不用了",  // zh-hans
    "No, grazie",  // it
    "ไม่เป็นไร",  // th
    "Tidak, terima kasih",  // id
    "Không, cảm ơn",  // vi
    "नहीं, धन्यवाद",  // hi
    "Hayır, teşekkürler",  // tr
  }},
  {TextKey::NotEnoughGold, {
    "Not enough gold",  // en
    "골드 부족",  // ko
    "ゴールド不足",  // ja
    "金幣不足",  // zh-hant
    "Oro insuficiente",  // es
    "Мало золота",  // ru
    "Ouro insuficiente",  // pt-br
    "Zu wenig Gold",  // de
    "Pas assez d'or",  // fr
    "金币不足",  // zh-hans
    "Oro insufficiente",  // it
    "ทองไม่พอ",  // th
    "Emas kurang",  // id
    "Không đủ vàng",  // vi
    "सोना कम है",  // hi
    "Altın yetersiz",  // tr
  }},
  {TextKey::Paused, {
    "Paused",  // en
    "일시 정지",  // ko
    "一時停止",  // ja
    "暫停",  // zh-hant
    "En pausa",  // es
    "Пауза",  // ru
    "Pausado",  // pt-br
    "Pause",  // de
    "Pause",  // fr
    "暂停",  // zh-hans
    "In pausa",  // it
    "หยุดชั่วคราว",  // th
    "Jeda",  // id
    "Tạm dừng",  // vi
    "रुका हुआ",  // hi
    "Duraklatıldı",  // tr
  }},
  {TextKey::RetryTitle, {
    "Retry?",  // en
    "다시 하기",  // ko
    "リトライ",  // ja
    "重試？",  // zh-hant
    "¿Reintentar?",  // es
    "Заново?",  // ru
    "Repetir?",  // pt-br
    "Nochmal?",  // de
    "Recommencer ?",  // fr
    "重试？",  // zh-hans
    "Riprovare?",  // it
    "เล่นใหม่?",  // th
    "Ulangi?",  // id
    "Chơi lại?",  // vi
    "फिर से?",  // hi
    "Tekrar?",  // tr
  }},
  {TextKey::ExitTitle, {
    "Exit?",  // en
    "나가기",  // ko
    "終了",  // ja
    "離開？",  // zh-hant
    "¿Salir?",  // es
    "Выйти?",  // ru
    "Sair?",  // pt-br
    "Beenden?",  // de
    "Quitter ?",  // fr
    "离开？",  // zh-hans
    "Uscire?",  // it
    "ออก?",  // th
    "Keluar?",  // id
    "Thoát?",  // vi
    "बाहर निकलें?",  // hi
    "Çıkılsın mı?",  // tr
  }},
  {TextKey::WholeCube, {
    "Whole cube",  // en
    "큐브 전체",  // ko
    "キューブ全体",  // ja
    "整個方塊",  // zh-hant
    "Cubo entero",  // es
    "Весь куб",  // ru
    "Cubo inteiro",  // pt-br
    "Ganzer Würfel",  // de
    "Cube entier",  // fr
    "整个魔方",  // zh-hans
    "Cubo intero",  // it
    "ทั้งลูกบาศก์",  // th
    "Seluruh kubus",  // id
    "Cả khối",  // vi
    "पूरा क्यूब",  // hi
    "Tüm küp",  // tr
  }},
  {TextKey::OneFace, {
    "One face",  // en
    "한 면",  // ko
    "1面",  // ja
    "一面",  // zh-hant
    "Una cara",  // es
    "Одна грань",  // ru
    "Uma face",  // pt-br
    "Eine Seite",  // de
    "Une face",  // fr
    "一面",  // zh-hans
    "Una faccia",  // it
    "หนึ่งด้าน",  // th
    "Satu sisi",  // id
    "Một mặt",  // vi
    "एक साइड",  // hi
    "Bir yüz",  // tr
  }},
  {TextKey::TwoFaces, {
    "Two faces",  // en
    "두 면",  // ko
    "2面",  // ja
    "兩面",  // zh-hant
    "Dos caras",  // es
    "Две грани",  // ru
    "Duas faces",  // pt-br
    "Zwei Seiten",  // de
    "Deux faces",  // fr
    "两面",  // zh-hans
    "Due facce",  // it
    "สองด้าน",  // th
    "Dua sisi",  // id
    "Hai mặt",  // vi
    "दो साइड",  // hi
    "İki yüz",  // tr
  }},
  {TextKey::TwoOppositeFaces, {
    "Two opposite faces",  // en
    "마주 보는 두 면",  // ko
    "向かい合う2面",  // ja
    "相對的兩面",  // zh-hant
    "Dos caras opuestas",  // es
    "Две противоположные грани",  // ru
    "Duas faces opostas",  // pt-br
    "Zwei gegenüberliegende Seiten",  // de
    "Deux faces opposées",  // fr
    "相对的两面",  // zh-hans
    "Due facce opposte",  // it
    "สองด้านตรงข้าม",  // th
    "Dua sisi berseberangan",  // id
    "Hai mặt đối diện",  // vi
    "दो आमने-सामने की साइड",  // hi
    "Karşılıklı iki yüz",  // tr
  }},
  {TextKey::ThreeFaces, {
    "Three faces",  // en
    "세 면",  // ko
    "3面",  // ja
    "三面",  // zh-hant
    "Tres caras",  // es
    "Три грани",  // ru
    "Três faces",  // pt-br
    "Drei Seiten",  // de
    "Trois faces",  // fr
    "三面",  // zh-hans
    "Tre facce",  // it
    "สามด้าน",  // th
    "Tiga sisi",  // id
    "Ba mặt",  // vi
    "तीन साइड",  // hi
    "Üç yüz",  // tr
  }},
  {TextKey::ThreeInARow, {
    "Three in a row",  // en
    "나란히 세 면",  // ko
    "並んだ3面",  // ja
    "相連的三面",  // zh-hant
    "Tres en fila",  // es
    "Три грани в ряд",  // ru
    "Três em fila",  // pt-br
    "Drei in einer Reihe",  // de
    "Trois à la suite",  // fr
    "相连的三面",  // zh-hans
    "Tre in fila",  // it
    "สามด้านเรียงกัน",  // th
    "Tiga berjajar",  // id
    "Ba mặt liền nhau",  // vi
    "एक कतार में तीन",  // hi
    "Yan yana üç yüz",  // tr
  }},
  {TextKey::FourFaces, {
    "Four faces",  // en
    "네 면",  // ko
    "4面",  // ja
    "四面",  // zh-hant
    "Cuatro caras",  // es
    "Четыре грани",  // ru
    "Quatro faces",  // pt-br
    "Vier Seiten",  // de
    "Quatre faces",  // fr
    "四面",  // zh-hans
    "Quattro facce",  // it
    "สี่ด้าน",  // th
    "Empat sisi",  // id
    "Bốn mặt",  // vi
    "चार साइड",  // hi
    "Dört yüz",  // tr
  }},
  {TextKey::FourInARing, {
    "Four in a ring",  // en
    "둘러싼 네 면",  // ko
    "輪になった4面",  // ja
    "環繞的四面",  // zh-hant
    "Cuatro en anillo",  // es
    "Четыре грани кольцом",  // ru
    "Quatro em anel",  // pt-br
    "Vier im Ring",  // de
    "Quatre en anneau",  // fr
    "环绕的四面",  // zh-hans
    "Quattro ad anello",  // it
    "สี่ด้านรอบวง",  // th
    "Empat melingkar",  // id
    "Bốn mặt vòng quanh",  // vi
    "घेरे में चार",  // hi
    "Halka şeklinde dört yüz",  // tr
  }},
  {TextKey::ChooseACube, {
    "Choose a cube",  // en
    "큐브 선택",  // ko
    "キューブを選択",  // ja
    "選擇方塊",  // zh-hant
    "Elige un cubo",  // es
    "Выберите куб",  // ru
    "Escolha um cubo",  // pt-br
    "Würfel wählen",  // de
    "Choisissez un cube",  // fr
    "选择魔方",  // zh-hans
    "Scegli un cubo",  // it
    "เลือกลูกบาศก์",  // th
    "Pilih kubus",  // id
    "Chọn khối",  // vi
    "क्यूब चुनें",  // hi
    "Bir küp seç",  // tr
  }},
  {TextKey::Missions, {
    "Missions",  // en
    "미션",  // ko
    "ミッション",  // ja
    "任務",  // zh-hant
    "Misiones",  // es
    "Задания",  // ru
    "Missões",  // pt-br
    "Missionen",  // de
    "Missions",  // fr
    "任务",  // zh-hans
    "Missioni",  // it
    "ภารกิจ",  // th
    "Misi",  // id
    "Nhiệm vụ",  // vi
    "मिशन",  // hi
    "Görevler",  // tr
  }},
  {TextKey::CubeSkins, {
    "Cube skins",  // en
    "큐브 스킨",  // ko
    "キューブスキン",  // ja
    "方塊外觀",  // zh-hant
    "Aspectos del cubo",  // es
    "Облики куба",  // ru
    "Visuais do cubo",  // pt-br
    "Würfel-Designs",  // de
    "Apparences du cube",  // fr
    "魔方外观",  // zh-hans
    "Skin del cubo",  // it
    "สกินลูกบาศก์",  // th
    "Skin kubus",  // id
    "Giao diện khối",  // vi
    "क्यूब स्किन",  // hi
    "Küp görünümleri",  // tr
  }},
  {TextKey::CubeSize, {
    "Cube size",  // en
    "큐브 크기",  // ko
    "キューブのサイズ",  // ja
    "方塊大小",  // zh-hant
    "Tamaño del cubo",  // es
    "Размер куба",  // ru
    "Tamanho do cubo",  // pt-br
    "Würfelgröße",  // de
    "Taille du cube",  // fr
    "魔方大小",  // zh-hans
    "Dimensione del cubo",  // it
    "ขนาดลูกบาศก์",  // th
    "Ukuran kubus",  // id
    "Kích thước khối",  // vi
    "क्यूब का आकार",  // hi
    "Küp boyutu",  // tr
  }},
  {TextKey::Hints, {
    "Hints",  // en
    "힌트",  // ko
    "ヒント",  // ja
    "提示",  // zh-hant
    "Pistas",  // es
    "Подсказки",  // ru
    "Dicas",  // pt-br
    "Tipps",  // de
    "Indices",  // fr
    "提示",  // zh-hans
    "Aiuti",  // it
    "คำใบ้",  // th
    "Petunjuk",  // id
    "Gợi ý",  // vi
    "संकेत",  // hi
    "İpuçları",  // tr
  }},
  {TextKey::OneHint, {
    "1 hint",  // en
    "힌트 1개",  // ko
    "ヒント1個",  // ja
    "1 次提示",  // zh-hant
    "1 pista",  // es
    "1 подсказка",  // ru
    "1 dica",  // pt-br
    "1 Tipp",  // de
    "1 indice",  // fr
    "1 次提示",  // zh-hans
    "1 aiuto",  // it
    "คำใบ้ 1 ครั้ง",  // th
    "1 petunjuk",  // id
    "1 gợi ý",  // vi
    "1 संकेत",  // hi
    "1 ipucu",  // tr
  }},
  {TextKey::HintsCount, {
    "{0} hints",  // en
    "힌트 {0}개",  // ko
    "ヒント{0}個",  // ja
    "{0} 次提示",  // zh-hant
    "{0} pistas",  // es
    "Подсказки: {0}",  // ru
    "{0} dicas",  // pt-br
    "{0} Tipps",  // de
    "{0} indices",  // fr
    "{0} 次提示",  // zh-hans
    "{0} aiuti",  // it
    "คำใบ้ {0} ครั้ง",  // th
    "{0} petunjuk",  // id
    "{0} gợi ý",  // vi
    "{0} संकेत",  // hi
    "{0} ipucu",  // tr
  }},
  {TextKey::Skins, {
    "Skins",  // en
    "스킨",  // ko
    "スキン",  // ja
    "外觀",  // zh-hant
    "Aspectos",  // es
    "Облики",  // ru
    "Visuais",  // pt-br
    "Designs",  // de
    "Apparences",  // fr
    "外观",  // zh-hans
    "Skin",  // it
    "สกิน",  // th
    "Skin",  // id
    "Giao diện",  // vi
    "स्किन",  // hi
    "Görünümler",  // tr
  }},
  {TextKey::Buy, {
    "Buy",  // en
    "구매",  // ko
    "購入",  // ja
    "購買",  // zh-hant
    "Comprar",  // es
    "Купить",  // ru
    "Comprar",  // pt-br
    "Kaufen",  // de
    "Acheter",  // fr
    "购买",  // zh-hans
    "Compra",  // it
    "ซื้อ",  // th
    "Beli",  // id
    "Mua",  // vi
    "खरीदें",  // hi
    "Satın al",  // tr
  }},
  {TextKey::BuyGold, {
    "Buy {0} gold",  // en
    "{0} 골드 구매",  // ko
    "{0} ゴールドを購入",  // ja
    "購買 {0} 金幣",  // zh-hant
    "Comprar {0} de oro",  // es
    "Купить {0} золота",  // ru
    "Comprar {0} de ouro",  // pt-br
    "{0} Gold kaufen",  // de
    "Acheter {0} or",  // fr
    "购买 {0} 金币",  // zh-hans
    "Compra {0} oro",  // it
    "ซื้อ {0} ทอง",  // th
    "Beli {0} emas",  // id
    "Mua {0} vàng",  // vi
    "{0} सोना खरीदें",  // hi
    "{0} altın satın al",  // tr
  }},
  {TextKey::OneHintFor, {
    "One hint for {0} gold",  // en
    "힌트 1개: {0} 골드",  // ko
    "ヒント1個：{0} ゴールド",  // ja
    "一次提示：{0} 金幣",  // zh-hant
    "Una pista por {0} de oro",  // es
    "Подсказка за {0} золота",  // ru
    "Uma dica por {0} de ouro",  // pt-br
    "Ein Tipp für {0} Gold",  // de
    "Un indice pour {0} or",  // fr
    "一次提示：{0} 金币",  // zh-hans
    "Un aiuto per {0} oro",  // it
    "คำใบ้หนึ่งครั้ง {0} ทอง",  // th
    "Satu petunjuk seharga {0} emas",  // id
    "Một gợi ý giá {0} vàng",  // vi
    "{0} सोने में एक संकेत",  // hi
    "{0} altına bir ipucu",  // tr
  }},
  {TextKey::NotAvailable, {
    "Not available",  // en
    "이용할 수 없음",  // ko
    "利用できません",  // ja
    "無法使用",  // zh-hant
    "No disponible",  // es
    "Недоступно",  // ru
    "Indisponível",  // pt-br
    "Nicht verfügbar",  // de
    "Indisponible",  // fr
    "无法使用",  // zh-hans
    "Non disponibile",  // it
    "ใช้งานไม่ได้",  // th
    "Tidak tersedia",  // id
    "Không khả dụng",  // vi
    "उपलब्ध नहीं",  // hi
    "Kullanılamıyor",  // tr
  }},
  {TextKey::PurchasesUnavailable, {
    "Purchases are not available in this version.\nGold comes from play and the daily reward.",  // en
    "이 버전에서는 구매할 수 없습니다.\n골드는 플레이와 매일 보상으로 얻을 수 있습니다.",  // ko
    "このバージョンでは購入できません。\nゴールドはプレイと毎日の報酬で手に入ります。",  // ja
    "此版本無法購買。\n金幣可從遊玩和每日獎勵中獲得。",  // zh-hant
    "Las compras no están disponibles en esta versión.\nEl oro se gana jugando y con la recompensa diaria.",  // es
    "В этой версии покупки недоступны.\nЗолото даётся за игру и ежедневную награду.",  // ru
    "Compras não estão disponíveis nesta versão.\nO ouro vem das partidas e da recompensa diária.",  // pt-br
    "Käufe sind in dieser Version nicht verfügbar.\nGold gibt es beim Spielen und als tägliche Belohnung.",  // de
    "Les achats ne sont pas disponibles dans cette version.\nL'or se gagne en jouant et avec la récompense du jour.",  // fr
    "此版本无法购买。\n金币可从游玩和每日奖励中获得。",  // zh-hans
    "Gli acquisti non sono disponibili in questa versione.\nL'oro si ottiene giocando e con il premio giornaliero.",  // it
    "ไม่สามารถซื้อได้ในเวอร์ชันนี้\nรับทองได้จากการเล่นและรางวัลประจำวัน",  // th
    "Pembelian tidak tersedia di versi ini.\nEmas didapat dari bermain dan hadiah harian.",  // id
    "Không thể mua trong phiên bản này.\nVàng có được khi chơi và từ phần thưởng hằng ngày.",  // vi
    "इस संस्करण में खरीदारी उपलब्ध नहीं है।\nसोना खेलने और दैनिक इनाम से मिलता है।",  // hi
    "Bu sürümde satın alma yapılamaz.\nAltın, oynayarak ve günlük ödülle kazanılır.",  // tr
  }},
  {TextKey::AdvertsUnavailable, {
    "Adverts are not available in this version.\nGold comes from play and the daily reward.",  // en
    "이 버전에서는 광고를 볼 수 없습니다.\n골드는 플레이와 매일 보상으로 얻을 수 있습니다.",  // ko
    "このバージョンでは広告を見られません。\nゴールドはプレイと毎日の報酬で手に入ります。",  // ja
    "此版本無法觀看廣告。\n金幣可從遊玩和每日獎勵中獲得。",  // zh-hant
    "Los anuncios no están disponibles en esta versión.\nEl oro se gana jugando y con la recompensa diaria.",  // es
    "В этой версии реклама недоступна.\nЗолото даётся за игру и ежедневную награду.",  // ru
    "Anúncios não estão disponíveis nesta versão.\nO ouro vem das partidas e da recompensa diária.",  // pt-br
    "Werbung ist in dieser Version nicht verfügbar.\nGold gibt es beim Spielen und als tägliche Belohnung.",  // de
    "Les publicités ne sont pas disponibles dans cette version.\nL'or se gagne en jouant et avec la récompense du jour.",  // fr
    "此版本无法观看广告。\n金币可从游玩和每日奖励中获得。",  // zh-hans
    "Le pubblicità non sono disponibili in questa versione.\nL'oro si ottiene giocando e con il premio giornaliero.",  // it
    "ไม่มีโฆษณาในเวอร์ชันนี้\nรับทองได้จากการเล่นและรางวัลประจำวัน",  // th
    "Iklan tidak tersedia di versi ini.\nEmas didapat dari bermain dan hadiah harian.",  // id
    "Không có quảng cáo trong phiên bản này.\nVàng có được khi chơi và từ phần thưởng hằng ngày.",  // vi
    "इस संस्करण में विज्ञापन उपलब्ध नहीं हैं।\nसोना खेलने और दैनिक इनाम से मिलता है।",  // hi
    "Bu sürümde reklam yok.\nAltın, oynayarak ve günlük ödülle kazanılır.",  // tr
  }},
  {TextKey::LinkUnavailable, {
    "This page cannot be opened from this version.",  // en
    "이 버전에서는 이 페이지를 열 수 없습니다.",  // ko
    "このバージョンではこのページを開けません。",  // ja
    "此版本無法開啟這個頁面。",  // zh-hant
    "Esta página no se puede abrir desde esta versión.",  // es
    "В этой версии эту страницу открыть нельзя.",  // ru
    "Esta página não pode ser aberta nesta versão.",  // pt-br
    "Diese Seite lässt sich in dieser Version nicht öffnen.",  // de
    "Cette page ne peut pas être ouverte depuis cette version.",  // fr
    "此版本无法打开这个页面。",  // zh-hans
    "Questa pagina non si può aprire da questa versione.",  // it
    "เวอร์ชันนี้ไม่สามารถเปิดหน้านี้ได้",  // th
    "Halaman ini tidak bisa dibuka dari versi ini.",  // id
    "Không thể mở trang này từ phiên bản này.",  // vi
    "इस संस्करण से यह पेज नहीं खुल सकता।",  // hi
    "Bu sayfa bu sürümden açılamaz.",  // tr
  }},
  {TextKey::UpdateToRacePlayers, {
    "A newer version of Brindleton is out.\nUpdate the game to race other players; until then you race the computer.",  // en
    "Brindleton의 새 버전이 나왔습니다.\n다른 플레이어와 대결하려면 게임을 업데이트하세요. 그때까지는 컴퓨터와 대결합니다.",  // ko
    "Brindletonの新しいバージョンが出ています。\n他のプレイヤーと対戦するにはゲームを更新してください。\nそれまではコンピューターと対戦します。",  // ja
    "Brindleton 已推出新版本。\n請更新遊戲以與其他玩家對戰；\n在此之前你將與電腦對戰。",  // zh-hant
    "Hay una versión más nueva de Brindleton.\nActualiza el juego para competir con otros jugadores; mientras tanto, compites contra la computadora.",  // es
    "Вышла новая версия Brindleton.\nОбновите игру, чтобы соревноваться с другими игроками; а пока вы играете против компьютера.",  // ru
    "Há uma versão mais nova de Brindleton.\nAtualize o jogo para competir com outros jogadores; até lá, você compete contra o computador.",  // pt-br
    "Eine neuere Version von Brindleton ist da.\nAktualisiere das Spiel, um gegen andere Spieler anzutreten; bis dahin spielst du gegen den Computer.",  // de
    "Une version plus récente de Brindleton est sortie.\nMettez le jeu à jour pour affronter d'autres joueurs ; en attendant, vous affrontez l'ordinateur.",  // fr
    "Brindleton 已推出新版本。\n请更新游戏以与其他玩家对战；\n在此之前你将与电脑对战。",  // zh-hans
    "È uscita una versione più recente di Brindleton.\nAggiorna il gioco per sfidare altri giocatori; fino ad allora sfidi il computer.",  // it
    "Brindleton มีเวอร์ชันใหม่แล้ว\nอัปเดตเกมเพื่อแข่งกับผู้เล่นคนอื่น\nระหว่างนี้คุณจะแข่งกับคอมพิวเตอร์",  // th
    "Versi Brindleton yang lebih baru sudah keluar.\nPerbarui game untuk bertanding dengan pemain lain; sampai saat itu kamu melawan komputer.",  // id
    "Đã có phiên bản Brindleton mới hơn.\nHãy cập nhật trò chơi để đua với người chơi khác; trong lúc chờ, bạn đua với máy.",  // vi
    "Brindleton का नया संस्करण आ गया है।\nदूसरे खिलाड़ियों से मुकाबला करने के लिए गेम अपडेट करें; तब तक आप कंप्यूटर से मुकाबला करेंगे।",  // hi
    "Brindleton'ın daha yeni bir sürümü çıktı.\nDiğer oyuncularla yarışmak için oyunu güncelleyin; o zamana kadar bilgisayarla yarışırsınız.",  // tr
  }},
  {TextKey::DailyReward, {
    "Daily reward",  // en
    "매일 보상",  // ko
    "デイリー報酬",  // ja
    "每日獎勵",  // zh-hant
    "Recompensa diaria",  // es
    "Ежедневная награда",  // ru
    "Recompensa diária",  // pt-br
    "Tägliche Belohnung",  // de
    "Récompense du jour",  // fr
    "每日奖励",  // zh-hans
    "Premio giornaliero",  // it
    "รางวัลประจำวัน",  // th
    "Hadiah harian",  // id
    "Thưởng hằng ngày",  // vi
    "दैनिक इनाम",  // hi
    "Günlük ödül",  // tr
  }},
  {TextKey::Collect, {
    "Collect",  // en
    "받기",  // ko
    "受け取る",  // ja
    "領取",  // zh-hant
    "Recoger",  // es
    "Забрать",  // ru
    "Coletar",  // pt-br
    "Abholen",  // de
    "Récupérer",  // fr
    "领取",  // zh-hans
    "Ritira",  // it
    "รับ",  // th
    "Ambil",  // id
    "Nhận",  // vi
    "लें",  // hi
    "Al",  // tr
  }},
  {TextKey::VersusMe, {
    "ME",  // en
    "나",  // ko
    "自分",  // ja
    "我",  // zh-hant
    "YO",  // es
    "Я",  // ru
    "EU",  // pt-br
    "ICH",  // de
    "MOI",  // fr
    "我",  // zh-hans
    "IO",  // it
    "ฉัน",  // th
    "SAYA",  // id
    "TÔI",  // vi
    "मैं",  // hi
    "BEN",  // tr
  }},
  {TextKey::VersusOpponent, {
    "OPPONENT",  // en
    "상대",  // ko
    "相手",  // ja
    "對手",  // zh-hant
    "RIVAL",  // es
    "СОПЕРНИК",  // ru
    "OPONENTE",  // pt-br
    "GEGNER",  // de
    "ADVERSAIRE",  // fr
    "对手",  // zh-hans
    "AVVERSARIO",  // it
    "คู่แข่ง",  // th
    "LAWAN",  // id
    "ĐỐI THỦ",  // vi
    "प्रतिद्वंद्वी",  // hi
    "RAKİP",  // tr
  }},
  {TextKey::VersusWon, {
    "You won",  // en
    "승리",  // ko
    "勝利",  // ja
    "你贏了",  // zh-hant
    "Has ganado",  // es
    "Победа",  // ru
    "Você venceu",  // pt-br
    "Gewonnen",  // de
    "Victoire",  // fr
    "你赢了",  // zh-hans
    "Hai vinto",  // it
    "คุณชนะ",  // th
    "Kamu menang",  // id
    "Bạn thắng",  // vi
    "आप जीत गए",  // hi
    "Kazandın",  // tr
  }},
  {TextKey::VersusLost, {
    "You lost",  // en
    "패배",  // ko
    "敗北",  // ja
    "你輸了",  // zh-hant
    "Has perdido",  // es
    "Поражение",  // ru
    "Você perdeu",  // pt-br
    "Verloren",  // de
    "Défaite",  // fr
    "你输了",  // zh-hans
    "Hai perso",  // it
    "คุณแพ้",  // th
    "Kamu kalah",  // id
    "Bạn thua",  // vi
    "आप हार गए",  // hi
    "Kaybettin",  // tr
  }},
  {TextKey::VersusDraw, {
    "Draw",  // en
    "무승부",  // ko
    "引き分け",  // ja
    "平手",  // zh-hant
    "Empate",  // es
    "Ничья",  // ru
    "Empate",  // pt-br
    "Unentschieden",  // de
    "Match nul",  // fr
    "平局",  // zh-hans
    "Pareggio",  // it
    "เสมอ",  // th
    "Seri",  // id
    "Hòa",  // vi
    "बराबरी",  // hi
    "Berabere",  // tr
  }},
  {TextKey::VersusWins, {
    "Wins",  // en
    "승",  // ko
    "勝ち",  // ja
    "勝場",  // zh-hant
    "Victorias",  // es
    "Победы",  // ru
    "Vitórias",  // pt-br
    "Siege",  // de
    "Victoires",  // fr
    "胜场",  // zh-hans
    "Vittorie",  // it
    "ชนะ",  // th
    "Menang",  // id
    "Thắng",  // vi
    "जीत",  // hi
    "Galibiyet",  // tr
  }},
  {TextKey::VersusLosses, {
    "Losses",  // en
    "패",  // ko
    "負け",  // ja
    "敗場",  // zh-hant
    "Derrotas",  // es
    "Поражения",  // ru
    "Derrotas",  // pt-br
    "Niederlagen",  // de
    "Défaites",  // fr
    "败场",  // zh-hans
    "Sconfitte",  // it
    "แพ้",  // th
    "Kalah",  // id
    "Thua",  // vi
    "हार",  // hi
    "Mağlubiyet",  // tr
  }},
  {TextKey::Rematch, {
    "Rematch",  // en
    "재대결",  // ko
    "再戦",  // ja
    "再戰",  // zh-hant
    "Revancha",  // es
    "Реванш",  // ru
    "Revanche",  // pt-br
    "Revanche",  // de
    "Revanche",  // fr
    "再战",  // zh-hans
    "Rivincita",  // it
    "แข่งใหม่",  // th
    "Tanding ulang",  // id
    "Đấu lại",  // vi
    "फिर से मुकाबला",  // hi
    "Rövanş",  // tr
  }},
  {TextKey::FindingOpponent, {
    "Finding an opponent",  // en
    "상대를 찾는 중",  // ko
    "対戦相手を探しています",  // ja
    "正在尋找對手",  // zh-hant
    "Buscando un rival",  // es
    "Поиск соперника",  // ru
    "Procurando um oponente",  // pt-br
    "Gegner wird gesucht",  // de
    "Recherche d'un adversaire",  // fr
    "正在寻找对手",  // zh-hans
    "Ricerca di un avversario",  // it
    "กำลังหาคู่แข่ง",  // th
    "Mencari lawan",  // id
    "Đang tìm đối thủ",  // vi
    "प्रतिद्वंद्वी खोजा जा रहा है",  // hi
    "Rakip aranıyor",  // tr
  }},
  {TextKey::HelpTitle, {
    "{0} help",  // en
    "{0} 도움말",  // ko
    "{0} ヘルプ",  // ja
    "{0} 說明",  // zh-hant
    "Ayuda del {0}",  // es
    "Помощь: {0}",  // ru
    "Ajuda do {0}",  // pt-br
    "Hilfe zum {0}",  // de
    "Aide du {0}",  // fr
    "{0} 帮助",  // zh-hans
    "Aiuto per il {0}",  // it
    "วิธีเล่น {0}",  // th
    "Bantuan {0}",  // id
    "Trợ giúp {0}",  // vi
    "{0} सहायता",  // hi
    "{0} yardımı",  // tr
  }},
  {TextKey::HelpMethod, {
    "Method: ",  // en
    "방법: ",  // ko
    "解き方：",  // ja
    "方法：",  // zh-hant
    "Método: ",  // es
    "Метод: ",  // ru
    "Método: ",  // pt-br
    "Methode: ",  // de
    "Méthode : ",  // fr
    "方法：",  // zh-hans
    "Metodo: ",  // it
    "วิธี: ",  // th
    "Metode: ",  // id
    "Cách giải: ",  // vi
    "तरीका: ",  // hi
    "Yöntem: ",  // tr
  }},
  {TextKey::HelpOtherSizes, {
    "Other sizes:",  // en
    "다른 크기:",  // ko
    "他のサイズ：",  // ja
    "其他大小：",  // zh-hant
    "Otros tamaños:",  // es
    "Другие размеры:",  // ru
    "Outros tamanhos:",  // pt-br
    "Andere Größen:",  // de
    "Autres tailles :",  // fr
    "其他大小：",  // zh-hans
    "Altre dimensioni:",  // it
    "ขนาดอื่น:",  // th
    "Ukuran lain:",  // id
    "Kích thước khác:",  // vi
    "अन्य आकार:",  // hi
    "Diğer boyutlar:",  // tr
  }},
  {TextKey::HelpTouchHeading, {
    "Touch",  // en
    "터치",  // ko
    "タッチ",  // ja
    "觸控",  // zh-hant
    "Táctil",  // es
    "Касания",  // ru
    "Toque",  // pt-br
    "Berührung",  // de
    "Tactile",  // fr
    "触控",  // zh-hans
    "Tocco",  // it
    "สัมผัส",  // th
    "Sentuh",  // id
    "Cảm ứng",  // vi
    "टच",  // hi
    "Dokunma",  // tr
  }},
  {TextKey::HelpTouchLayer, {
    "Swipe across the cube to turn the layer under your finger.",  // en
    "큐브 위를 밀면 손가락 아래의 층이 돌아갑니다.",  // ko
    "キューブの上をスワイプすると、指の下の列が回ります。",  // ja
    "在方塊上滑動，可轉動手指下方的那一層。",  // zh-hant
    "Desliza sobre el cubo para girar la capa que está bajo tu dedo.",  // es
    "Проведите по кубу, чтобы повернуть слой под пальцем.",  // ru
    "Deslize sobre o cubo para girar a camada sob o seu dedo.",  // pt-br
    "Wische über den Würfel, um die Ebene unter deinem Finger zu drehen.",  // de
    "Balayez le cube pour tourner la couche sous votre doigt.",  // fr
    "在魔方上滑动，可转动手指下方的那一层。",  // zh-hans
    "Scorri sul cubo per girare lo strato sotto il dito.",  // it
    "ปัดบนลูกบาศก์เพื่อหมุนชั้นที่อยู่ใต้นิ้วของคุณ",  // th
    "Geser di atas kubus untuk memutar lapisan di bawah jarimu.",  // id
    "Vuốt trên khối để xoay tầng nằm dưới ngón tay.",  // vi
    "अपनी उँगली के नीचे की परत घुमाने के लिए क्यूब पर स्वाइप करें।",  // hi
    "Parmağının altındaki katmanı çevirmek için küpün üzerinde kaydır.",  // tr
  }},
  {TextKey::HelpTouchRotate, {
    "Drag beside the cube to rotate the whole cube.",  // en
    "큐브 옆을 드래그하면 큐브 전체가 돌아갑니다.",  // ko
    "キューブの横をドラッグすると、キューブ全体が回ります。",  // ja
    "在方塊旁拖曳，可轉動整個方塊。",  // zh-hant
    "Arrastra junto al cubo para girar el cubo entero.",  // es
    "Проведите рядом с кубом, чтобы повернуть весь куб.",  // ru
    "Arraste ao lado do cubo para girar o cubo inteiro.",  // pt-br
    "Ziehe neben dem Würfel, um den ganzen Würfel zu drehen.",  // de
    "Glissez à côté du cube pour tourner le cube entier.",  // fr
    "在魔方旁拖动，可转动整个魔方。",  // zh-hans
    "Trascina accanto al cubo per ruotare tutto il cubo.",  // it
    "ลากข้าง ๆ ลูกบาศก์เพื่อหมุนทั้งลูก",  // th
    "Seret di samping kubus untuk memutar seluruh kubus.",  // id
    "Kéo bên cạnh khối để xoay cả khối.",  // vi
    "पूरा क्यूब घुमाने के लिए क्यूब के पास खींचें।",  // hi
    "Tüm küpü döndürmek için küpün yanında sürükle.",  // tr
  }},
  {TextKey::HelpTouchZoom, {
    "Pinch with two fingers to zoom; twist them to turn the view.",  // en
    "두 손가락을 오므리거나 벌려 확대·축소하고, 비틀어 시점을 돌리세요.",  // ko
    "2本の指でピンチしてズームし、ひねると視点が回ります。",  // ja
    "用兩根手指縮放，旋轉手指可轉動視角。",  // zh-hant
    "Pellizca con dos dedos para hacer zoom; gíralos para girar la vista.",  // es
    "Сведите или разведите два пальца для масштаба; поверните их, чтобы повернуть вид.",  // ru
    "Faça pinça com dois dedos para o zoom; gire-os para girar a vista.",  // pt-br
    "Zoome mit zwei Fingern; drehe sie, um die Ansicht zu drehen.",  // de
    "Pincez avec deux doigts pour zoomer ; tournez-les pour tourner la vue.",  // fr
    "用两根手指缩放，旋转手指可转动视角。",  // zh-hans
    "Pizzica con due dita per lo zoom; ruotale per girare la vista.",  // it
    "ใช้สองนิ้วบีบเพื่อซูม และบิดเพื่อหมุนมุมมอง",  // th
    "Cubit dengan dua jari untuk memperbesar; putar untuk memutar tampilan.",  // id
    "Chụm hai ngón để thu phóng; xoay chúng để xoay góc nhìn.",  // vi
    "ज़ूम के लिए दो उँगलियों से पिंच करें; दृश्य घुमाने के लिए उन्हें मरोड़ें।",  // hi
    "Yakınlaştırmak için iki parmakla sıkıştır; görünümü çevirmek için döndür.",  // tr
  }},
  {TextKey::HelpMouseHeading, {
    "Mouse",  // en
    "마우스",  // ko
    "マウス",  // ja
    "滑鼠",  // zh-hant
    "Ratón",  // es
    "Мышь",  // ru
    "Mouse",  // pt-br
    "Maus",  // de
    "Souris",  // fr
    "鼠标",  // zh-hans
    "Mouse",  // it
    "เมาส์",  // th
    "Mouse",  // id
    "Chuột",  // vi
    "माउस",  // hi
    "Fare",  // tr
  }},
  {TextKey::HelpMouseDrag, {
    "Left-drag across the cube turns a layer; left-drag beside it rotates the cube.",  // en
    "큐브 위에서 왼쪽 드래그하면 층이 돌아가고, 큐브 옆에서 왼쪽 드래그하면 큐브가 돌아갑니다.",  // ko
    "キューブの上で左ドラッグすると列が回り、横で左ドラッグするとキューブが回ります。",  // ja
    "在方塊上按左鍵拖曳可轉動一層；在旁邊按左鍵拖曳可轉動方塊。",  // zh-hant
    "Arrastrar con el botón izquierdo sobre el cubo gira una capa; junto a él, gira el cubo.",  // es
    "Левая кнопка по кубу поворачивает слой; рядом с кубом — весь куб.",  // ru
    "Arrastar com o botão esquerdo sobre o cubo gira uma camada; ao lado dele, gira o cubo.",  // pt-br
    "Links über den Würfel ziehen dreht eine Ebene; links daneben ziehen dreht den Würfel.",  // de
    "Glisser à gauche sur le cube tourne une couche ; à côté, cela tourne le cube.",  // fr
    "在魔方上按左键拖动可转动一层；在旁边按左键拖动可转动魔方。",  // zh-hans
    "Trascinare col tasto sinistro sul cubo gira uno strato; accanto, ruota il cubo.",  // it
    "ลากด้วยปุ่มซ้ายบนลูกบาศก์เพื่อหมุนหนึ่งชั้น ลากข้าง ๆ เพื่อหมุนลูกบาศก์",  // th
    "Seret tombol kiri di atas kubus memutar lapisan; di sampingnya memutar kubus.",  // id
    "Kéo chuột trái trên khối để xoay một tầng; kéo bên cạnh để xoay cả khối.",  // vi
    "क्यूब पर बायाँ बटन दबाकर खींचने से परत घूमती है; उसके पास खींचने से क्यूब घूमता है।",  // hi
    "Küpün üzerinde sol tuşla sürüklemek bir katmanı çevirir; yanında sürüklemek küpü döndürür.",  // tr
  }},
  {TextKey::HelpMouseWheel, {
    "The wheel zooms. A right-button drag twists the view when you circle the centre, and zooms when you move toward it or away.",  // en
    "휠로 확대·축소합니다. 오른쪽 버튼으로 가운데 주위를 돌리면 시점이 돌아가고, 가운데 쪽으로 또는 바깥으로 움직이면 확대·축소됩니다.",  // ko
    "ホイールでズームします。右ボタンで中心の周りを回すと視点が回り、中心に近づけたり離したりするとズームします。",  // ja
    "滾輪可縮放。按右鍵繞著中心拖曳可轉動視角，朝中心或遠離中心拖曳則可縮放。",  // zh-hant
    "La rueda hace zoom. Arrastrar con el botón derecho alrededor del centro gira la vista, y hacia él o lejos de él hace zoom.",  // es
    "Колесо меняет масштаб. Правая кнопка вокруг центра поворачивает вид, к центру и от него — меняет масштаб.",  // ru
    "A roda faz zoom. Arrastar com o botão direito em volta do centro gira a vista, e para perto ou para longe dele faz zoom.",  // pt-br
    "Das Rad zoomt. Rechts um die Mitte ziehen dreht die Ansicht, zur Mitte hin oder von ihr weg zoomt.",  // de
    "La molette zoome. Glisser à droite autour du centre tourne la vue, et vers lui ou loin de lui zoome.",  // fr
    "滚轮可缩放。按右键绕着中心拖动可转动视角，朝中心或远离中心拖动则可缩放。",  // zh-hans
    "La rotella fa lo zoom. Trascinare col tasto destro attorno al centro gira la vista, verso di esso o lontano fa lo zoom.",  // it
    "ล้อเมาส์ใช้ซูม ลากด้วยปุ่มขวารอบจุดกึ่งกลางเพื่อหมุนมุมมอง และลากเข้าหรือออกจากจุดกึ่งกลางเพื่อซูม",  // th
    "Roda untuk memperbesar. Seret tombol kanan mengitari tengah memutar tampilan, dan mendekat atau menjauh dari tengah memperbesar.",  // id
    "Bánh xe để thu phóng. Kéo chuột phải vòng quanh tâm để xoay góc nhìn, kéo lại gần hoặc ra xa tâm để thu phóng.",  // vi
    "व्हील से ज़ूम होता है। दायाँ बटन दबाकर बीच के चारों ओर घुमाने से दृश्य घूमता है, और बीच की ओर या उससे दूर ले जाने से ज़ूम होता है।",  // hi
    "Tekerlek yakınlaştırır. Sağ tuşla merkezin çevresinde sürüklemek görünümü çevirir, merkeze yaklaşıp uzaklaşmak yakınlaştırır.",  // tr
  }},
  {TextKey::HelpNotationHeading, {
    "Notation",  // en
    "기호",  // ko
    "記号",  // ja
    "記號",  // zh-hant
    "Notación",  // es
    "Обозначения",  // ru
    "Notação",  // pt-br
    "Notation",  // de
    "Notation",  // fr
    "记号",  // zh-hans
    "Notazione",  // it
    "สัญลักษณ์",  // th
    "Notasi",  // id
    "Ký hiệu",  // vi
    "संकेतन",  // hi
    "Gösterim",  // tr
  }},
  {TextKey::HelpNotation, {
    "R, L, U, D, F, B turn the right, left, up, down, front or back face a quarter turn clockwise as you look at it; R' turns it back, R2 is a half turn. Lowercase r turns the face with the layer next to it.",  // en
    "R, L, U, D, F, B는 오른쪽, 왼쪽, 위, 아래, 앞, 뒤 면을 그 면을 바라본 방향에서 시계 방향으로 4분의 1 바퀴 돌립니다. R'는 반대로, R2는 반 바퀴입니다. 소문자 r은 그 면과 바로 옆 층을 함께 돌립니다.",  // ko
    "R, L, U, D, F, B は右・左・上・下・前・後ろの面を、その面から見て時計回りに 90 度回します。R' は逆回し、R2 は 180 度です。小文字の r は面と隣の列をいっしょに回します。",  // ja
    "R、L、U、D、F、B 代表把右、左、上、下、前、後面，從該面看去順時針轉四分之一圈；R' 為反向，R2 為半圈。小寫 r 會連同相鄰的一層一起轉。",  // zh-hant
    "R, L, U, D, F, B giran la cara derecha, izquierda, superior, inferior, frontal o trasera un cuarto de vuelta en sentido horario, mirándola de frente; R' la gira al revés y R2 es media vuelta. La r minúscula gira la cara junto con la capa de al lado.",  // es
    "R, L, U, D, F, B поворачивают правую, левую, верхнюю, нижнюю, переднюю или заднюю грань на четверть оборота по часовой стрелке, если смотреть на неё; R' — обратно, R2 — пол-оборота. Строчная r поворачивает грань вместе с соседним слоем.",  // ru
    "R, L, U, D, F, B giram a face direita, esquerda, de cima, de baixo, da frente ou de trás um quarto de volta no sentido horário, olhando para ela; R' gira ao contrário, R2 é meia volta. O r minúsculo gira a face com a camada ao lado.",  // pt-br
    "R, L, U, D, F, B drehen die rechte, linke, obere, untere, vordere oder hintere Seite eine Vierteldrehung im Uhrzeigersinn, von vorn auf sie gesehen; R' dreht zurück, R2 ist eine halbe Drehung. Ein kleines r dreht die Seite mit der Ebene daneben.",  // de
    "R, L, U, D, F, B tournent la face droite, gauche, du haut, du bas, avant ou arrière d'un quart de tour dans le sens horaire, vue de face ; R' la tourne en sens inverse, R2 fait un demi-tour. Un r minuscule tourne la face avec la couche voisine.",  // fr
    "R、L、U、D、F、B 代表把右、左、上、下、前、后面，从该面看去顺时针转四分之一圈；R' 为反向，R2 为半圈。小写 r 会连同相邻的一层一起转。",  // zh-hans
    "R, L, U, D, F, B girano la faccia destra, sinistra, superiore, inferiore, frontale o posteriore di un quarto di giro in senso orario, guardandola; R' la gira al contrario, R2 è mezzo giro. La r minuscola gira la faccia insieme allo strato vicino.",  // it
    "R, L, U, D, F, B หมุนด้านขวา ซ้าย บน ล่าง หน้า หรือหลัง หนึ่งในสี่รอบตามเข็มนาฬิกาเมื่อมองตรงไปที่ด้านนั้น R' หมุนกลับ R2 คือครึ่งรอบ ตัว r พิมพ์เล็กหมุนด้านนั้นพร้อมชั้นที่อยู่ถัดไป",  // th
    "R, L, U, D, F, B memutar sisi kanan, kiri, atas, bawah, depan, atau belakang seperempat putaran searah jarum jam saat kamu melihatnya; R' memutar balik, R2 setengah putaran. Huruf kecil r memutar sisi itu bersama lapisan di sebelahnya.",  // id
    "R, L, U, D, F, B xoay mặt phải, trái, trên, dưới, trước hoặc sau một phần tư vòng theo chiều kim đồng hồ khi nhìn thẳng vào mặt đó; R' xoay ngược lại, R2 là nửa vòng. Chữ r thường xoay mặt đó cùng tầng kế bên.",  // vi
    "R, L, U, D, F, B दाएँ, बाएँ, ऊपर, नीचे, आगे या पीछे की साइड को उसकी ओर देखते हुए घड़ी की दिशा में चौथाई घुमाते हैं; R' उल्टा घुमाता है, R2 आधा घुमाव है। छोटा r साइड को उसके पास की परत के साथ घुमाता है।",  // hi
    "R, L, U, D, F, B sağ, sol, üst, alt, ön ya da arka yüzü, ona bakarken saat yönünde çeyrek tur çevirir; R' geri çevirir, R2 yarım turdur. Küçük r, yüzü yanındaki katmanla birlikte çevirir.",  // tr
  }},
  {TextKey::HelpLayerByLayer, {
    "Layer by layer",  // en
    "층별 맞추기",  // ko
    "レイヤー法",  // ja
    "逐層法",  // zh-hant
    "Capa por capa",  // es
    "Послойный метод",  // ru
    "Camada por camada",  // pt-br
    "Ebene für Ebene",  // de
    "Couche par couche",  // fr
    "逐层法",  // zh-hans
    "Strato per strato",  // it
    "ทีละชั้น",  // th
    "Lapis demi lapis",  // id
    "Từng tầng một",  // vi
    "परत दर परत",  // hi
    "Katman katman",  // tr
  }},
  {TextKey::HelpBigMethod, {
    "Centres, edge pairing, then as a 3×3×3",  // en
    "센터, 엣지 맞추기, 그다음 3×3×3처럼",  // ko
    "センター、エッジ揃え、そのあと 3×3×3 として",  // ja
    "中心、邊塊配對，然後當作 3×3×3",  // zh-hant
    "Centros, emparejar aristas y luego como un 3×3×3",  // es
    "Центры, сборка рёбер, затем как 3×3×3",  // ru
    "Centros, pareamento de arestas e depois como um 3×3×3",  // pt-br
    "Mitten, Kanten paaren, dann wie ein 3×3×3",  // de
    "Centres, appariement des arêtes, puis comme un 3×3×3",  // fr
    "中心、棱块配对，然后当作 3×3×3",  // zh-hans
    "Centri, accoppiamento degli spigoli, poi come un 3×3×3",  // it
    "ศูนย์กลาง จับคู่ขอบ แล้วเล่นแบบ 3×3×3",  // th
    "Pusat, memasangkan tepi, lalu seperti 3×3×3",  // id
    "Tâm, ghép cạnh, rồi giải như 3×3×3",  // vi
    "केंद्र, किनारे जोड़ना, फिर 3×3×3 की तरह",  // hi
    "Merkezler, kenar eşleme, sonra 3×3×3 gibi",  // tr
  }},
  {TextKey::HelpTwo1, {
    "1. First layer: bring the four corners of one colour together on the bottom face, their side colours matching, as the lit row of this side face shows.",  // en
    "1. 첫 번째 층: 한 색의 코너 네 개를 아래 면에 모으고, 옆면 색이 맞도록 하세요. 이 옆면의 밝은 줄처럼요.",  // ko
    "1. 1段目：1色の4つのコーナーを下の面に集め、側面の色もそろえます。この側面の光っている列のように。",  // ja
    "1. 第一層：把同一顏色的四個角塊集中到底面，並讓側面顏色對齊，如這個側面亮起的一排所示。",  // zh-hant
    "1. Primera capa: junta en la cara inferior las cuatro esquinas de un color, con sus colores laterales a juego, como muestra la fila iluminada de esta cara lateral.",  // es
    "1. Первый слой: соберите на нижней грани четыре угла одного цвета так, чтобы совпали и боковые цвета, как показывает подсвеченный ряд этой боковой грани.",  // ru
    "1. Primeira camada: junte na face de baixo os quatro cantos de uma cor, com as cores laterais combinando, como mostra a fileira acesa desta face lateral.",  // pt-br
    "1. Erste Ebene: Bring die vier Ecken einer Farbe auf der unteren Seite zusammen, mit passenden Seitenfarben, wie die helle Reihe dieser Seitenfläche zeigt.",  // de
    "1. Première couche : réunissez sur la face du bas les quatre coins d'une couleur, couleurs latérales assorties, comme le montre la rangée éclairée de cette face.",  // fr
    "1. 第一层：把同一颜色的四个角块集中到底面，并让侧面颜色对齐，如这个侧面亮起的一排所示。",  // zh-hans
    "1. Primo strato: riunisci sulla faccia inferiore i quattro angoli di un colore, con i colori laterali abbinati, come mostra la fila illuminata di questa faccia.",  // it
    "1. ชั้นแรก: รวมมุมทั้งสี่ของสีเดียวกันไว้ที่ด้านล่าง โดยให้สีด้านข้างตรงกัน ดังแถวที่สว่างของด้านข้างนี้",  // th
    "1. Lapisan pertama: kumpulkan empat sudut satu warna di sisi bawah, dengan warna sampingnya cocok, seperti baris yang menyala di sisi samping ini.",  // id
    "1. Tầng đầu: gom bốn góc cùng một màu xuống mặt dưới, màu hai bên cũng khớp, như hàng sáng trên mặt bên này.",  // vi
    "1. पहली परत: एक रंग के चारों कोनों को नीचे की साइड पर लाएँ, बगल के रंग भी मिलें, जैसा इस साइड की चमकती पंक्ति दिखाती है।",  // hi
    "1. İlk katman: bir rengin dört köşesini alt yüzde topla, yan renkleri de eşleşsin; bu yan yüzün parlayan sırası gibi.",  // tr
  }},
  {TextKey::HelpTwo2, {
    "2. Keep that layer at the bottom. Twist the top corners with R U R' U R U2 R' until the top is one colour.",  // en
    "2. 그 층을 아래에 둔 채, 윗면이 한 색이 될 때까지 R U R' U R U2 R'로 위 코너를 비트세요.",  // ko
    "2. その段を下に保ったまま、上の面が1色になるまで R U R' U R U2 R' で上のコーナーをひねります。",  // ja
    "2. 保持該層在底部。用 R U R' U R U2 R' 轉動上方角塊，直到頂面成為同一顏色。",  // zh-hant
    "2. Deja esa capa abajo. Gira las esquinas de arriba con R U R' U R U2 R' hasta que la cara superior sea de un color.",  // es
    "2. Держите этот слой внизу. Крутите верхние углы с помощью R U R' U R U2 R', пока верх не станет одного цвета.",  // ru
    "2. Mantenha essa camada embaixo. Gire os cantos de cima com R U R' U R U2 R' até o topo ficar de uma cor.",  // pt-br
    "2. Lass diese Ebene unten. Drehe die oberen Ecken mit R U R' U R U2 R', bis die Oberseite einfarbig ist.",  // de
    "2. Gardez cette couche en bas. Orientez les coins du haut avec R U R' U R U2 R' jusqu'à ce que le dessus soit d'une couleur.",  // fr
    "2. 保持该层在底部。用 R U R' U R U2 R' 转动上方角块，直到顶面成为同一颜色。",  // zh-hans
    "2. Tieni quello strato in basso. Ruota gli angoli in alto con R U R' U R U2 R' finché la faccia superiore è di un colore.",  // it
    "2. ให้ชั้นนั้นอยู่ด้านล่าง หมุนมุมด้านบนด้วย R U R' U R U2 R' จนด้านบนเป็นสีเดียว",  // th
    "2. Biarkan lapisan itu di bawah. Putar sudut atas dengan R U R' U R U2 R' sampai sisi atas satu warna.",  // id
    "2. Giữ tầng đó ở dưới. Xoay các góc trên bằng R U R' U R U2 R' đến khi mặt trên cùng một màu.",  // vi
    "2. उस परत को नीचे रखें। ऊपर के कोनों को R U R' U R U2 R' से घुमाएँ जब तक ऊपर एक रंग न हो जाए।",  // hi
    "2. O katmanı altta tut. Üst yüz tek renk olana dek üst köşeleri R U R' U R U2 R' ile çevir.",  // tr
  }},
  {TextKey::HelpTwo3, {
    "3. Swap top corners into place with R' F R' B2 R F' R' B2 R2, then turn the top layer to finish.",  // en
    "3. R' F R' B2 R F' R' B2 R2로 위 코너를 제자리로 바꾸고, 윗층을 돌려 마무리하세요.",  // ko
    "3. R' F R' B2 R F' R' B2 R2 で上のコーナーを正しい位置に入れ替え、上の段を回して完成です。",  // ja
    "3. 用 R' F R' B2 R F' R' B2 R2 把上方角塊換到正確位置，再轉動頂層完成。",  // zh-hant
    "3. Intercambia las esquinas de arriba a su sitio con R' F R' B2 R F' R' B2 R2 y gira la capa superior para terminar.",  // es
    "3. Поставьте верхние углы на места с помощью R' F R' B2 R F' R' B2 R2, затем поверните верхний слой, чтобы закончить.",  // ru
    "3. Troque os cantos de cima para o lugar com R' F R' B2 R F' R' B2 R2 e gire a camada de cima para terminar.",  // pt-br
    "3. Tausche die oberen Ecken mit R' F R' B2 R F' R' B2 R2 an ihren Platz und drehe zum Schluss die obere Ebene.",  // de
    "3. Permutez les coins du haut avec R' F R' B2 R F' R' B2 R2, puis tournez la couche du haut pour finir.",  // fr
    "3. 用 R' F R' B2 R F' R' B2 R2 把上方角块换到正确位置，再转动顶层完成。",  // zh-hans
    "3. Scambia gli angoli in alto al loro posto con R' F R' B2 R F' R' B2 R2, poi gira lo strato superiore per finire.",  // it
    "3. สลับมุมด้านบนเข้าที่ด้วย R' F R' B2 R F' R' B2 R2 แล้วหมุนชั้นบนเพื่อจบ",  // th
    "3. Tukar sudut atas ke tempatnya dengan R' F R' B2 R F' R' B2 R2, lalu putar lapisan atas untuk selesai.",  // id
    "3. Đổi các góc trên về chỗ bằng R' F R' B2 R F' R' B2 R2, rồi xoay tầng trên để hoàn thành.",  // vi
    "3. R' F R' B2 R F' R' B2 R2 से ऊपर के कोनों को सही जगह पर लाएँ, फिर पूरा करने के लिए ऊपर की परत घुमाएँ।",  // hi
    "3. Üst köşeleri R' F R' B2 R F' R' B2 R2 ile yerlerine getir, sonra bitirmek için üst katmanı çevir.",  // tr
  }},
  {TextKey::HelpThree1, {
    "1. Cross: the four edges of one colour around its centre, each matching its side centre.",  // en
    "1. 십자: 한 색의 센터 주위에 그 색의 엣지 네 개를 놓고, 각각 옆면 센터와 맞추세요.",  // ko
    "1. クロス：1色のセンターの周りに同じ色の4つのエッジを置き、それぞれ側面のセンターとそろえます。",  // ja
    "1. 十字：在某色中心塊周圍放好同色的四個邊塊，每個都和側面中心對齊。",  // zh-hant
    "1. Cruz: las cuatro aristas de un color alrededor de su centro, cada una a juego con el centro de su lado.",  // es
    "1. Крест: четыре ребра одного цвета вокруг его центра, каждое совпадает с центром своей боковой грани.",  // ru
    "1. Cruz: as quatro arestas de uma cor em volta do seu centro, cada uma combinando com o centro do seu lado.",  // pt-br
    "1. Kreuz: die vier Kanten einer Farbe um ihre Mitte, jede passend zur Mitte ihrer Seite.",  // de
    "1. Croix : les quatre arêtes d'une couleur autour de son centre, chacune assortie au centre de son côté.",  // fr
    "1. 十字：在某色中心块周围放好同色的四个棱块，每个都和侧面中心对齐。",  // zh-hans
    "1. Croce: i quattro spigoli di un colore attorno al suo centro, ciascuno abbinato al centro del suo lato.",  // it
    "1. กากบาท: วางขอบสี่ชิ้นของสีเดียวรอบจุดกึ่งกลางของสีนั้น โดยแต่ละชิ้นตรงกับจุดกึ่งกลางด้านข้าง",  // th
    "1. Silang: empat tepi satu warna mengelilingi pusatnya, masing-masing cocok dengan pusat sisinya.",  // id
    "1. Chữ thập: bốn cạnh cùng một màu quanh tâm của màu đó, mỗi cạnh khớp với tâm mặt bên.",  // vi
    "1. क्रॉस: एक रंग के चारों किनारे उसके केंद्र के चारों ओर, हर एक अपनी साइड के केंद्र से मिलता हुआ।",  // hi
    "1. Artı: bir rengin dört kenarı merkezinin çevresinde, her biri kendi yan merkeziyle eşleşir.",  // tr
  }},
  {TextKey::HelpThree2, {
    "2. First layer: put each corner of that colour under its place and repeat R U R' U' until it sits.",  // en
    "2. 첫 번째 층: 그 색의 코너를 각각 자기 자리 아래에 두고, 자리를 잡을 때까지 R U R' U'를 반복하세요.",  // ko
    "2. 1段目：その色の各コーナーを入る場所の下に置き、はまるまで R U R' U' を繰り返します。",  // ja
    "2. 第一層：把該顏色的每個角塊放到其位置下方，重複 R U R' U' 直到歸位。",  // zh-hant
    "2. Primera capa: pon cada esquina de ese color debajo de su sitio y repite R U R' U' hasta que encaje.",  // es
    "2. Первый слой: поставьте каждый угол этого цвета под его место и повторяйте R U R' U', пока он не встанет.",  // ru
    "2. Primeira camada: ponha cada canto dessa cor embaixo do seu lugar e repita R U R' U' até ele encaixar.",  // pt-br
    "2. Erste Ebene: Bring jede Ecke dieser Farbe unter ihren Platz und wiederhole R U R' U', bis sie sitzt.",  // de
    "2. Première couche : placez chaque coin de cette couleur sous sa place et répétez R U R' U' jusqu'à ce qu'il s'y loge.",  // fr
    "2. 第一层：把该颜色的每个角块放到其位置下方，重复 R U R' U' 直到归位。",  // zh-hans
    "2. Primo strato: metti ogni angolo di quel colore sotto il suo posto e ripeti R U R' U' finché si sistema.",  // it
    "2. ชั้นแรก: วางมุมแต่ละชิ้นของสีนั้นไว้ใต้ตำแหน่งของมัน แล้วทำ R U R' U' ซ้ำจนเข้าที่",  // th
    "2. Lapisan pertama: taruh setiap sudut warna itu di bawah tempatnya dan ulangi R U R' U' sampai terpasang.",  // id
    "2. Tầng đầu: đặt từng góc của màu đó dưới chỗ của nó và lặp R U R' U' đến khi nó vào chỗ.",  // vi
    "2. पहली परत: उस रंग के हर कोने को उसकी जगह के नीचे रखें और R U R' U' दोहराएँ जब तक वह बैठ न जाए।",  // hi
    "2. İlk katman: o rengin her köşesini yerinin altına koy ve oturana dek R U R' U' tekrarla.",  // tr
  }},
  {TextKey::HelpThree3, {
    "3. Turn the first layer to the bottom. Middle layer: move each middle edge in with U R U' R' U' F' U F (or its mirror). A side face now shows two rows done.",  // en
    "3. 첫 번째 층을 아래로 돌리세요. 가운데 층: U R U' R' U' F' U F(또는 그 반대 방향)로 가운데 엣지를 하나씩 넣으세요. 이제 옆면은 두 줄이 완성됩니다.",  // ko
    "3. 1段目を下に向けます。2段目：U R U' R' U' F' U F（またはその鏡像）で中段のエッジを1つずつ入れます。これで側面は2列がそろいます。",  // ja
    "3. 把第一層翻到底部。中間層：用 U R U' R' U' F' U F（或其鏡像）逐一放入中層邊塊。此時側面已完成兩排。",  // zh-hant
    "3. Gira la primera capa hacia abajo. Capa media: mete cada arista media con U R U' R' U' F' U F (o su simétrico). Una cara lateral muestra ya dos filas hechas.",  // es
    "3. Переверните первый слой вниз. Средний слой: вставьте каждое среднее ребро через U R U' R' U' F' U F (или зеркально). Теперь на боковой грани готовы два ряда.",  // ru
    "3. Vire a primeira camada para baixo. Camada do meio: coloque cada aresta do meio com U R U' R' U' F' U F (ou o espelho). Uma face lateral mostra agora duas fileiras prontas.",  // pt-br
    "3. Dreh die erste Ebene nach unten. Mittlere Ebene: Setze jede mittlere Kante mit U R U' R' U' F' U F (oder gespiegelt) ein. Eine Seitenfläche zeigt nun zwei fertige Reihen.",  // de
    "3. Retournez la première couche vers le bas. Couche du milieu : insérez chaque arête du milieu avec U R U' R' U' F' U F (ou son symétrique). Une face latérale montre alors deux rangées faites.",  // fr
    "3. 把第一层翻到底部。中间层：用 U R U' R' U' F' U F（或其镜像）逐一放入中层棱块。此时侧面已完成两排。",  // zh-hans
    "3. Porta il primo strato in basso. Strato centrale: inserisci ogni spigolo centrale con U R U' R' U' F' U F (o il suo speculare). Una faccia laterale mostra ora due file fatte.",  // it
    "3. หมุนชั้นแรกไว้ด้านล่าง ชั้นกลาง: ใส่ขอบชั้นกลางทีละชิ้นด้วย U R U' R' U' F' U F (หรือแบบกลับด้าน) ตอนนี้ด้านข้างจะเสร็จสองแถว",  // th
    "3. Putar lapisan pertama ke bawah. Lapisan tengah: masukkan setiap tepi tengah dengan U R U' R' U' F' U F (atau cerminannya). Sisi samping kini menunjukkan dua baris selesai.",  // id
    "3. Lật tầng đầu xuống dưới. Tầng giữa: đưa từng cạnh giữa vào bằng U R U' R' U' F' U F (hoặc đối xứng). Giờ một mặt bên đã xong hai hàng.",  // vi
    "3. पहली परत को नीचे घुमाएँ। बीच की परत: हर बीच वाले किनारे को U R U' R' U' F' U F (या उसका उल्टा) से अंदर लाएँ। अब एक साइड पर दो पंक्तियाँ पूरी दिखती हैं।",  // hi
    "3. İlk katmanı alta çevir. Orta katman: her orta kenarı U R U' R' U' F' U F (ya da aynası) ile yerleştir. Bir yan yüzde artık iki sıra tamam.",  // tr
  }},
  {TextKey::HelpThree4, {
    "4. Top cross: F R U R' U' F' until the top shows a cross.",  // en
    "4. 윗면 십자: 윗면에 십자가 나올 때까지 F R U R' U' F'.",  // ko
    "4. 上面のクロス：上にクロスが出るまで F R U R' U' F'。",  // ja
    "4. 頂面十字：重複 F R U R' U' F'，直到頂面出現十字。",  // zh-hant
    "4. Cruz superior: F R U R' U' F' hasta que arriba se vea una cruz.",  // es
    "4. Верхний крест: F R U R' U' F', пока наверху не появится крест.",  // ru
    "4. Cruz de cima: F R U R' U' F' até o topo mostrar uma cruz.",  // pt-br
    "4. Oberes Kreuz: F R U R' U' F', bis oben ein Kreuz zu sehen ist.",  // de
    "4. Croix du haut : F R U R' U' F' jusqu'à ce qu'une croix apparaisse en haut.",  // fr
    "4. 顶面十字：重复 F R U R' U' F'，直到顶面出现十字。",  // zh-hans
    "4. Croce superiore: F R U R' U' F' finché in alto appare una croce.",  // it
    "4. กากบาทด้านบน: ทำ F R U R' U' F' จนด้านบนเป็นกากบาท",  // th
    "4. Silang atas: F R U R' U' F' sampai sisi atas menunjukkan silang.",  // id
    "4. Chữ thập trên: F R U R' U' F' đến khi mặt trên hiện chữ thập.",  // vi
    "4. ऊपर का क्रॉस: F R U R' U' F' जब तक ऊपर क्रॉस न दिखे।",  // hi
    "4. Üst artı: üstte artı görünene dek F R U R' U' F'.",  // tr
  }},
  {TextKey::HelpThree5, {
    "5. Top face: R U R' U R U2 R' twists the corners until the top is one colour.",  // en
    "5. 윗면: R U R' U R U2 R'로 윗면이 한 색이 될 때까지 코너를 비트세요.",  // ko
    "5. 上面：R U R' U R U2 R' で、上が1色になるまでコーナーをひねります。",  // ja
    "5. 頂面：用 R U R' U R U2 R' 轉動角塊，直到頂面成為同一顏色。",  // zh-hant
    "5. Cara superior: R U R' U R U2 R' gira las esquinas hasta que arriba quede de un color.",  // es
    "5. Верхняя грань: R U R' U R U2 R' крутит углы, пока верх не станет одного цвета.",  // ru
    "5. Face de cima: R U R' U R U2 R' gira os cantos até o topo ficar de uma cor.",  // pt-br
    "5. Oberseite: R U R' U R U2 R' dreht die Ecken, bis oben alles eine Farbe hat.",  // de
    "5. Face du haut : R U R' U R U2 R' oriente les coins jusqu'à ce que le dessus soit d'une couleur.",  // fr
    "5. 顶面：用 R U R' U R U2 R' 转动角块，直到顶面成为同一颜色。",  // zh-hans
    "5. Faccia superiore: R U R' U R U2 R' ruota gli angoli finché la cima è di un colore.",  // it
    "5. ด้านบน: R U R' U R U2 R' หมุนมุมจนด้านบนเป็นสีเดียว",  // th
    "5. Sisi atas: R U R' U R U2 R' memutar sudut sampai sisi atas satu warna.",  // id
    "5. Mặt trên: R U R' U R U2 R' xoay các góc đến khi mặt trên cùng một màu.",  // vi
    "5. ऊपर की साइड: R U R' U R U2 R' कोनों को घुमाता है जब तक ऊपर एक रंग न हो।",  // hi
    "5. Üst yüz: R U R' U R U2 R', üst tek renk olana dek köşeleri çevirir.",  // tr
  }},
  {TextKey::HelpThree6, {
    "6. Last layer: place the corners with R' F R' B2 R F' R' B2 R2, then cycle the edges with R U' R U R U R U' R' U' R2.",  // en
    "6. 마지막 층: R' F R' B2 R F' R' B2 R2로 코너를 제자리에 놓고, R U' R U R U R U' R' U' R2로 엣지를 돌려 맞추세요.",  // ko
    "6. 最終段：R' F R' B2 R F' R' B2 R2 でコーナーを配置し、R U' R U R U R U' R' U' R2 でエッジを回します。",  // ja
    "6. 最後一層：用 R' F R' B2 R F' R' B2 R2 放好角塊，再用 R U' R U R U R U' R' U' R2 循環邊塊。",  // zh-hant
    "6. Última capa: coloca las esquinas con R' F R' B2 R F' R' B2 R2 y luego rota las aristas con R U' R U R U R U' R' U' R2.",  // es
    "6. Последний слой: расставьте углы через R' F R' B2 R F' R' B2 R2, затем переставьте рёбра через R U' R U R U R U' R' U' R2.",  // ru
    "6. Última camada: posicione os cantos com R' F R' B2 R F' R' B2 R2 e depois gire as arestas com R U' R U R U R U' R' U' R2.",  // pt-br
    "6. Letzte Ebene: Setze die Ecken mit R' F R' B2 R F' R' B2 R2 und tausche dann die Kanten mit R U' R U R U R U' R' U' R2 im Kreis.",  // de
    "6. Dernière couche : placez les coins avec R' F R' B2 R F' R' B2 R2, puis permutez les arêtes avec R U' R U R U R U' R' U' R2.",  // fr
    "6. 最后一层：用 R' F R' B2 R F' R' B2 R2 放好角块，再用 R U' R U R U R U' R' U' R2 循环棱块。",  // zh-hans
    "6. Ultimo strato: posiziona gli angoli con R' F R' B2 R F' R' B2 R2, poi fai ruotare gli spigoli con R U' R U R U R U' R' U' R2.",  // it
    "6. ชั้นสุดท้าย: วางมุมด้วย R' F R' B2 R F' R' B2 R2 แล้วสลับขอบวนด้วย R U' R U R U R U' R' U' R2",  // th
    "6. Lapisan terakhir: tempatkan sudut dengan R' F R' B2 R F' R' B2 R2, lalu putar tepi dengan R U' R U R U R U' R' U' R2.",  // id
    "6. Tầng cuối: đặt các góc bằng R' F R' B2 R F' R' B2 R2, rồi đảo vòng các cạnh bằng R U' R U R U R U' R' U' R2.",  // vi
    "6. आख़िरी परत: कोनों को R' F R' B2 R F' R' B2 R2 से रखें, फिर किनारों को R U' R U R U R U' R' U' R2 से घुमाएँ।",  // hi
    "6. Son katman: köşeleri R' F R' B2 R F' R' B2 R2 ile yerleştir, sonra kenarları R U' R U R U R U' R' U' R2 ile döndür.",  // tr
  }},
  {TextKey::HelpBig1, {
    "1. Centres: build each face's inner {0} block, opposite colours first, turning only inner layers between faces already done.",  // en
    "1. 센터: 각 면의 안쪽 {0} 블록을 맞추세요. 마주 보는 색부터, 이미 맞춘 면 사이에서는 안쪽 층만 돌리세요.",  // ko
    "1. センター：各面の内側の {0} ブロックを作ります。向かい合う色から始め、できた面の間では内側の列だけを回します。",  // ja
    "1. 中心：拼好每一面內側的 {0} 區塊，先做相對的顏色，已完成的面之間只轉內層。",  // zh-hant
    "1. Centros: forma el bloque interior {0} de cada cara, primero los colores opuestos, girando solo capas interiores entre caras ya hechas.",  // es
    "1. Центры: соберите внутренний блок {0} каждой грани, сначала противоположные цвета, а между готовыми гранями крутите только внутренние слои.",  // ru
    "1. Centros: monte o bloco interno {0} de cada face, primeiro as cores opostas, girando só camadas internas entre faces já feitas.",  // pt-br
    "1. Mitten: Baue den inneren {0}-Block jeder Seite, gegenüberliegende Farben zuerst, und drehe zwischen fertigen Seiten nur innere Ebenen.",  // de
    "1. Centres : formez le bloc intérieur {0} de chaque face, couleurs opposées d'abord, en ne tournant que des couches intérieures entre faces déjà faites.",  // fr
    "1. 中心：拼好每一面内侧的 {0} 区块，先做相对的颜色，已完成的面之间只转内层。",  // zh-hans
    "1. Centri: costruisci il blocco interno {0} di ogni faccia, prima i colori opposti, girando solo strati interni tra facce già fatte.",  // it
    "1. ศูนย์กลาง: สร้างบล็อก {0} ด้านในของแต่ละด้าน เริ่มจากสีตรงข้ามก่อน และหมุนเฉพาะชั้นในระหว่างด้านที่ทำเสร็จแล้ว",  // th
    "1. Pusat: bentuk blok dalam {0} tiap sisi, warna berseberangan dulu, dan putar hanya lapisan dalam di antara sisi yang sudah jadi.",  // id
    "1. Tâm: ghép khối {0} bên trong mỗi mặt, làm các màu đối diện trước, chỉ xoay tầng trong giữa các mặt đã xong.",  // vi
    "1. केंद्र: हर साइड का अंदर का {0} ब्लॉक बनाएँ, पहले आमने-सामने के रंग, और पूरी हो चुकी साइडों के बीच सिर्फ़ अंदर की परतें घुमाएँ।",  // hi
    "1. Merkezler: her yüzün iç {0} bloğunu kur, önce karşılıklı renkler; bitmiş yüzler arasında yalnız iç katmanları çevir.",  // tr
  }},
  {TextKey::HelpBig2, {
    "2. Edge pairing: join the {0} edge pieces of each edge into one bar. Line up two parts, slice them together, flip the bar out of the way (R U R' F R' F' R), and slice back.",  // en
    "2. 엣지 맞추기: 각 모서리의 엣지 조각 {0}개를 한 줄로 이으세요. 두 부분을 나란히 놓고 함께 밀어 넣은 뒤, 줄을 비켜 놓고(R U R' F R' F' R) 다시 되돌리세요.",  // ko
    "2. エッジ揃え：各辺の {0} 個のエッジを1本にまとめます。2つをそろえて内側の列でつなぎ、棒をよけて（R U R' F R' F' R）、列を戻します。",  // ja
    "2. 邊塊配對：把每條邊的 {0} 個邊塊連成一條。對齊兩段，用內層把它們接上，把這條移開（R U R' F R' F' R），再把內層轉回。",  // zh-hant
    "2. Emparejar aristas: une las {0} piezas de cada arista en una barra. Alinea dos partes, júntalas con un corte, aparta la barra (R U R' F R' F' R) y deshaz el corte.",  // es
    "2. Сборка рёбер: соедините {0} части каждого ребра в одну полосу. Совместите две части, сдвиньте их срезом, уберите полосу (R U R' F R' F' R) и верните срез.",  // ru
    "2. Pareamento de arestas: junte as {0} peças de cada aresta numa barra. Alinhe duas partes, una-as com um corte, tire a barra do caminho (R U R' F R' F' R) e desfaça o corte.",  // pt-br
    "2. Kanten paaren: Füge die {0} Kantenstücke jeder Kante zu einem Balken. Richte zwei Teile aus, schiebe sie mit einer inneren Ebene zusammen, dreh den Balken weg (R U R' F R' F' R) und dreh die Ebene zurück.",  // de
    "2. Appariement des arêtes : réunissez les {0} pièces de chaque arête en une barre. Alignez deux parties, joignez-les d'une tranche, écartez la barre (R U R' F R' F' R) et ramenez la tranche.",  // fr
    "2. 棱块配对：把每条棱的 {0} 个棱块连成一条。对齐两段，用内层把它们接上，把这条移开（R U R' F R' F' R），再把内层转回。",  // zh-hans
    "2. Accoppiamento degli spigoli: unisci i {0} pezzi di ogni spigolo in una barra. Allinea due parti, uniscile con uno strato interno, sposta la barra (R U R' F R' F' R) e riporta lo strato.",  // it
    "2. จับคู่ขอบ: รวมชิ้นขอบ {0} ชิ้นของแต่ละขอบให้เป็นแท่งเดียว จัดสองส่วนให้ตรงกัน หมุนชั้นในให้ต่อกัน ย้ายแท่งออกไป (R U R' F R' F' R) แล้วหมุนชั้นในกลับ",  // th
    "2. Memasangkan tepi: gabungkan {0} keping tepi dari tiap tepi menjadi satu batang. Sejajarkan dua bagian, satukan dengan lapisan dalam, singkirkan batangnya (R U R' F R' F' R), lalu kembalikan lapisan.",  // id
    "2. Ghép cạnh: nối {0} mảnh cạnh của mỗi cạnh thành một thanh. Xếp thẳng hai phần, xoay tầng trong để nối chúng, đưa thanh ra chỗ khác (R U R' F R' F' R), rồi xoay tầng trong trở lại.",  // vi
    "2. किनारे जोड़ना: हर किनारे के {0} टुकड़ों को एक पट्टी में जोड़ें। दो हिस्सों को एक सीध में लाएँ, अंदर की परत से जोड़ें, पट्टी को हटाएँ (R U R' F R' F' R), और परत वापस घुमाएँ।",  // hi
    "2. Kenar eşleme: her kenarın {0} parçasını tek bir çubukta birleştir. İki parçayı hizala, iç katmanla birleştir, çubuğu kenara al (R U R' F R' F' R) ve katmanı geri çevir.",  // tr
  }},
  {TextKey::HelpBig3, {
    "3. Now the cube is a big 3×3×3: solve it with the 3×3×3 method, turning only the outer layers.",  // en
    "3. 이제 큐브는 큰 3×3×3입니다. 바깥층만 돌리며 3×3×3 방법으로 맞추세요.",  // ko
    "3. これでキューブは大きな 3×3×3 です。外側の列だけを回して 3×3×3 の方法で解きます。",  // ja
    "3. 現在方塊就像一個大的 3×3×3：只轉外層，用 3×3×3 的方法完成。",  // zh-hant
    "3. Ahora el cubo es un gran 3×3×3: resuélvelo con el método del 3×3×3, girando solo las capas exteriores.",  // es
    "3. Теперь куб — это большой 3×3×3: соберите его методом для 3×3×3, крутя только внешние слои.",  // ru
    "3. Agora o cubo é um grande 3×3×3: resolva-o com o método do 3×3×3, girando só as camadas externas.",  // pt-br
    "3. Jetzt ist der Würfel ein großer 3×3×3: Löse ihn mit der 3×3×3-Methode und drehe nur die äußeren Ebenen.",  // de
    "3. Le cube est maintenant un grand 3×3×3 : résolvez-le avec la méthode du 3×3×3, en ne tournant que les couches extérieures.",  // fr
    "3. 现在魔方就像一个大的 3×3×3：只转外层，用 3×3×3 的方法完成。",  // zh-hans
    "3. Ora il cubo è un grande 3×3×3: risolvilo con il metodo del 3×3×3, girando solo gli strati esterni.",  // it
    "3. ตอนนี้ลูกบาศก์เป็น 3×3×3 ขนาดใหญ่ ไขด้วยวิธีของ 3×3×3 โดยหมุนเฉพาะชั้นนอก",  // th
    "3. Kini kubus menjadi 3×3×3 besar: selesaikan dengan metode 3×3×3, hanya memutar lapisan luar.",  // id
    "3. Giờ khối là một 3×3×3 lớn: giải bằng cách của 3×3×3, chỉ xoay các tầng ngoài.",  // vi
    "3. अब क्यूब एक बड़ा 3×3×3 है: सिर्फ़ बाहरी परतें घुमाते हुए 3×3×3 के तरीके से हल करें।",  // hi
    "3. Artık küp büyük bir 3×3×3: yalnız dış katmanları çevirerek 3×3×3 yöntemiyle çöz.",  // tr
  }},
  {TextKey::HelpBigEven, {
    "4. Parity, even sizes only. One edge flipped alone at the end: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Two edges swapped: r2 U2 r2 u2 r2 u2.",  // en
    "4. 패리티(짝수 크기만): 마지막에 엣지 하나만 뒤집혔다면 r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. 엣지 두 개가 바뀌었다면 r2 U2 r2 u2 r2 u2.",  // ko
    "4. パリティ（偶数サイズのみ）。最後にエッジが1つだけ反転していたら r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2。2つのエッジが入れ替わっていたら r2 U2 r2 u2 r2 u2。",  // ja
    "4. 奇偶問題（僅限偶數大小）。最後只有一個邊塊翻轉：r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2。兩個邊塊互換：r2 U2 r2 u2 r2 u2。",  // zh-hant
    "4. Paridad, solo tamaños pares. Una arista volteada sola al final: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Dos aristas intercambiadas: r2 U2 r2 u2 r2 u2.",  // es
    "4. Чётность, только для чётных размеров. В конце перевёрнуто одно ребро: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Переставлены два ребра: r2 U2 r2 u2 r2 u2.",  // ru
    "4. Paridade, só tamanhos pares. Uma aresta virada sozinha no fim: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Duas arestas trocadas: r2 U2 r2 u2 r2 u2.",  // pt-br
    "4. Parität, nur gerade Größen. Am Ende eine einzelne gekippte Kante: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Zwei vertauschte Kanten: r2 U2 r2 u2 r2 u2.",  // de
    "4. Parité, tailles paires seulement. Une arête retournée seule à la fin : r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Deux arêtes échangées : r2 U2 r2 u2 r2 u2.",  // fr
    "4. 奇偶问题（仅限偶数大小）。最后只有一个棱块翻转：r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2。两个棱块互换：r2 U2 r2 u2 r2 u2。",  // zh-hans
    "4. Parità, solo misure pari. Uno spigolo capovolto da solo alla fine: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Due spigoli scambiati: r2 U2 r2 u2 r2 u2.",  // it
    "4. พาริตี เฉพาะขนาดคู่ ถ้าตอนจบมีขอบกลับด้านชิ้นเดียว: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2 ถ้าขอบสองชิ้นสลับกัน: r2 U2 r2 u2 r2 u2",  // th
    "4. Paritas, hanya ukuran genap. Satu tepi terbalik sendirian di akhir: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Dua tepi tertukar: r2 U2 r2 u2 r2 u2.",  // id
    "4. Lỗi chẵn lẻ, chỉ với kích thước chẵn. Cuối cùng còn một cạnh bị lật: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. Hai cạnh bị đổi chỗ: r2 U2 r2 u2 r2 u2.",  // vi
    "4. पैरिटी, सिर्फ़ सम आकार। आख़िर में अकेला एक किनारा उल्टा हो: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2। दो किनारे अदला-बदली हों: r2 U2 r2 u2 r2 u2।",  // hi
    "4. Parite, yalnız çift boyutlar. Sonda tek bir kenar ters kaldıysa: r2 B2 U2 l U2 r' U2 r U2 F2 r F2 l' B2 r2. İki kenar yer değiştirdiyse: r2 U2 r2 u2 r2 u2.",  // tr
  }},
  {TextKey::HelpBigOdd, {
    "4. Odd sizes have a fixed centre, so no last-layer parity; if the last two edges will not pair, flip one with the edge flip of step 2 and pair again.",  // en
    "4. 홀수 크기는 센터가 고정되어 마지막 층 패리티가 없습니다. 마지막 두 엣지가 맞지 않으면 2단계의 엣지 뒤집기로 하나를 뒤집고 다시 맞추세요.",  // ko
    "4. 奇数サイズはセンターが固定なので最終段のパリティはありません。最後の2つのエッジがそろわなければ、手順2のエッジ反転で1つを返してからもう一度そろえます。",  // ja
    "4. 奇數大小的中心固定，所以最後一層沒有奇偶問題；若最後兩條邊無法配對，用第 2 步的翻邊翻轉其中一條，再配對一次。",  // zh-hant
    "4. Los tamaños impares tienen un centro fijo, así que no hay paridad en la última capa; si las dos últimas aristas no se emparejan, voltea una con el giro de arista del paso 2 y vuelve a emparejar.",  // es
    "4. У нечётных размеров центр неподвижен, поэтому чётности последнего слоя нет; если два последних ребра не собираются, переверните одно переворотом из шага 2 и соберите снова.",  // ru
    "4. Tamanhos ímpares têm um centro fixo, então não há paridade na última camada; se as duas últimas arestas não se juntarem, vire uma com a virada de aresta do passo 2 e junte de novo.",  // pt-br
    "4. Ungerade Größen haben eine feste Mitte, also keine Parität in der letzten Ebene; wenn die letzten zwei Kanten nicht passen, kipp eine mit dem Kantenkippen aus Schritt 2 und paare erneut.",  // de
    "4. Les tailles impaires ont un centre fixe, donc pas de parité en dernière couche ; si les deux dernières arêtes ne s'apparient pas, retournez-en une avec le retournement d'arête de l'étape 2 et recommencez.",  // fr
    "4. 奇数大小的中心固定，所以最后一层没有奇偶问题；若最后两条棱无法配对，用第 2 步的翻棱翻转其中一条，再配对一次。",  // zh-hans
    "4. Le misure dispari hanno un centro fisso, quindi nessuna parità nell'ultimo strato; se gli ultimi due spigoli non si accoppiano, capovolgine uno con il ribaltamento del passo 2 e accoppia di nuovo.",  // it
    "4. ขนาดคี่มีจุดกึ่งกลางคงที่ จึงไม่มีพาริตีชั้นสุดท้าย ถ้าขอบสองชิ้นสุดท้ายจับคู่ไม่ได้ ให้พลิกหนึ่งชิ้นด้วยการพลิกขอบในขั้นที่ 2 แล้วจับคู่ใหม่",  // th
    "4. Ukuran ganjil punya pusat tetap, jadi tak ada paritas lapisan terakhir; jika dua tepi terakhir tak mau berpasangan, balik satu dengan pembalik tepi di langkah 2 lalu pasangkan lagi.",  // id
    "4. Kích thước lẻ có tâm cố định nên tầng cuối không có lỗi chẵn lẻ; nếu hai cạnh cuối không ghép được, lật một cạnh bằng cách lật cạnh ở bước 2 rồi ghép lại.",  // vi
    "4. विषम आकारों का केंद्र स्थिर होता है, इसलिए आख़िरी परत में पैरिटी नहीं होती; अगर आख़िरी दो किनारे न जुड़ें, तो चरण 2 के किनारा पलट से एक को पलटें और फिर जोड़ें।",  // hi
    "4. Tek boyutların merkezi sabittir, bu yüzden son katmanda parite olmaz; son iki kenar eşleşmezse birini 2. adımdaki kenar çevirmeyle çevir ve yeniden eşle.",  // tr
  }},
  {TextKey::KeyMapTitle, {
    "Keys",  // en
    "키",  // ko
    "キー",  // ja
    "按鍵",  // zh-hant
    "Teclas",  // es
    "Клавиши",  // ru
    "Teclas",  // pt-br
    "Tasten",  // de
    "Touches",  // fr
    "按键",  // zh-hans
    "Tasti",  // it
    "ปุ่ม",  // th
    "Tombol",  // id
    "Phím",  // vi
    "कुंजियाँ",  // hi
    "Tuşlar",  // tr
  }},
  {TextKey::KeyMapFaces, {
    "R L U D F B: turn that face clockwise as you see it.",  // en
    "R L U D F B: 보이는 대로 그 면을 시계 방향으로 돌립니다.",  // ko
    "R L U D F B：その面を見たまま時計回りに回す。",  // ja
    "R L U D F B：依所見方向順時針轉動該面。",  // zh-hant
    "R L U D F B: gira esa cara en sentido horario, tal como la ves.",  // es
    "R L U D F B: поворот этой грани по часовой, как вы её видите.",  // ru
    "R L U D F B: gira essa face no sentido horário, como você a vê.",  // pt-br
    "R L U D F B: diese Seite im Uhrzeigersinn drehen, wie du sie siehst.",  // de
    "R L U D F B : tourne cette face dans le sens horaire, vue de face.",  // fr
    "R L U D F B：按所见方向顺时针转动该面。",  // zh-hans
    "R L U D F B: gira quella faccia in senso orario, come la vedi.",  // it
    "R L U D F B: หมุนหน้านั้นตามเข็มนาฬิกาตามที่เห็น",  // th
    "R L U D F B: putar sisi itu searah jarum jam seperti terlihat.",  // id
    "R L U D F B: xoay mặt đó theo chiều kim đồng hồ như bạn thấy.",  // vi
    "R L U D F B: वह फलक दिखे अनुसार घड़ी की दिशा में घुमाएँ।",  // hi
    "R L U D F B: o yüzü gördüğün gibi saat yönünde çevirir.",  // tr
  }},
  {TextKey::KeyMapPrime, {
    "Hold Shift for the counter-clockwise turn (R').",  // en
    "Shift를 누르면 반시계 방향으로 돌립니다 (R').",  // ko
    "Shift を押しながらで反時計回り (R')。",  // ja
    "按住 Shift 逆時針轉動 (R')。",  // zh-hant
    "Mantén Shift para el giro antihorario (R').",  // es
    "Удерживайте Shift для поворота против часовой (R').",  // ru
    "Segure Shift para o giro anti-horário (R').",  // pt-br
    "Shift halten für die Drehung gegen den Uhrzeigersinn (R').",  // de
    "Maintenez Maj pour le sens antihoraire (R').",  // fr
    "按住 Shift 逆时针转动 (R')。",  // zh-hans
    "Tieni premuto Shift per il senso antiorario (R').",  // it
    "กด Shift ค้างไว้เพื่อหมุนทวนเข็มนาฬิกา (R')",  // th
    "Tahan Shift untuk putaran berlawanan jarum jam (R').",  // id
    "Giữ Shift để xoay ngược chiều kim đồng hồ (R').",  // vi
    "उल्टी दिशा में घुमाने के लिए Shift दबाए रखें (R')।",  // hi
    "Saat yönünün tersi için Shift'e basılı tut (R').",  // tr
  }},
  {TextKey::KeyMapWide, {
    "Hold Ctrl for a wide turn (r): the face and the layer next to it.",  // en
    "Ctrl을 누르면 넓게 돌립니다 (r): 면과 바로 옆 층.",  // ko
    "Ctrl を押しながらで2層回し (r)：面と隣の層。",  // ja
    "按住 Ctrl 寬轉 (r)：該面與相鄰的一層。",  // zh-hant
    "Mantén Ctrl para un giro doble (r): la cara y la capa contigua.",  // es
    "Удерживайте Ctrl для широкого поворота (r): грань и соседний слой.",  // ru
    "Segure Ctrl para um giro duplo (r): a face e a camada ao lado.",  // pt-br
    "Strg halten für eine breite Drehung (r): Seite und Nachbarschicht.",  // de
    "Maintenez Ctrl pour un double tour (r) : la face et sa voisine.",  // fr
    "按住 Ctrl 宽转 (r)：该面与相邻的一层。",  // zh-hans
    "Tieni premuto Ctrl per un giro doppio (r): faccia e strato vicino.",  // it
    "กด Ctrl ค้างไว้เพื่อหมุนกว้าง (r): หน้านั้นกับชั้นถัดไป",  // th
    "Tahan Ctrl untuk putaran lebar (r): sisi dan lapisan sebelahnya.",  // id
    "Giữ Ctrl để xoay rộng (r): mặt đó và lớp kế bên.",  // vi
    "चौड़े घुमाव (r) के लिए Ctrl दबाए रखें: फलक और उसके पास की परत।",  // hi
    "Geniş dönüş (r) için Ctrl'ye basılı tut: yüz ve yanındaki katman.",  // tr
  }},
  {TextKey::KeyMapDepth, {
    "A number first turns an inner layer: 2 then R is 2R.",  // en
    "숫자를 먼저 누르면 안쪽 층을 돌립니다: 2 다음 R은 2R.",  // ko
    "先に数字で内側の層を回す：2 の次に R で 2R。",  // ja
    "先按數字轉動內層：先 2 再 R 即 2R。",  // zh-hant
    "Un número antes gira una capa interior: 2 y luego R es 2R.",  // es
    "Сначала цифра — внутренний слой: 2, затем R — это 2R.",  // ru
    "Um número antes gira uma camada interna: 2 e depois R é 2R.",  // pt-br
    "Erst eine Zahl dreht eine innere Schicht: 2, dann R ist 2R.",  // de
    "Un chiffre d'abord tourne une couche interne : 2 puis R donne 2R.",  // fr
    "先按数字转动内层：先 2 再 R 即 2R。",  // zh-hans
    "Un numero prima gira uno strato interno: 2 poi R è 2R.",  // it
    "กดตัวเลขก่อนเพื่อหมุนชั้นใน: 2 แล้ว R คือ 2R",  // th
    "Angka dahulu memutar lapisan dalam: 2 lalu R adalah 2R.",  // id
    "Bấm số trước để xoay lớp trong: 2 rồi R là 2R.",  // vi
    "पहले अंक दबाने से भीतरी परत घूमती है: 2 फिर R यानी 2R।",  // hi
    "Önce bir sayı iç katmanı çevirir: 2 sonra R, 2R olur.",  // tr
  }},
  {TextKey::KeyMapSlices, {
    "M and E turn the middle slices, W the S slice (odd sizes).",  // en
    "M과 E는 가운데 층, W는 S 층을 돌립니다 (홀수 크기).",  // ko
    "M と E で中層、W で S 層を回す（奇数サイズ）。",  // ja
    "M 與 E 轉動中層，W 轉動 S 層（奇數尺寸）。",  // zh-hant
    "M y E giran las capas centrales, W la capa S (tamaños impares).",  // es
    "M и E вращают средние слои, W — слой S (нечётные размеры).",  // ru
    "M e E giram as camadas do meio, W a camada S (tamanhos ímpares).",  // pt-br
    "M und E drehen die Mittelschichten, W die S-Schicht (ungerade Größen).",  // de
    "M et E tournent les tranches du milieu, W la tranche S (tailles impaires).",  // fr
    "M 与 E 转动中层，W 转动 S 层（奇数尺寸）。",  // zh-hans
    "M ed E girano gli strati centrali, W lo strato S (misure dispari).",  // it
    "M และ E หมุนชั้นกลาง W หมุนชั้น S (ขนาดคี่)",  // th
    "M dan E memutar lapisan tengah, W lapisan S (ukuran ganjil).",  // id
    "M và E xoay lớp giữa, W xoay lớp S (kích thước lẻ).",  // vi
    "M और E बीच की परतें, W S परत घुमाता है (विषम आकार)।",  // hi
    "M ve E orta katmanları, W ise S katmanını çevirir (tek boyutlar).",  // tr
  }},
  {TextKey::KeyMapRotations, {
    "X Y Z rotate the whole cube, as R, U and F turn.",  // en
    "X Y Z는 R, U, F 방향으로 큐브 전체를 돌립니다.",  // ko
    "X Y Z でキューブ全体を R・U・F の向きに回す。",  // ja
    "X Y Z 依 R、U、F 的方向轉動整個方塊。",  // zh-hant
    "X Y Z giran todo el cubo, como giran R, U y F.",  // es
    "X Y Z поворачивают весь куб, как R, U и F.",  // ru
    "X Y Z giram o cubo inteiro, como giram R, U e F.",  // pt-br
    "X Y Z drehen den ganzen Würfel wie R, U und F.",  // de
    "X Y Z tournent tout le cube, comme R, U et F.",  // fr
    "X Y Z 按 R、U、F 的方向转动整个魔方。",  // zh-hans
    "X Y Z ruotano tutto il cubo, come girano R, U e F.",  // it
    "X Y Z หมุนลูกบาศก์ทั้งลูกตามทิศ R, U และ F",  // th
    "X Y Z memutar seluruh kubus, searah R, U, dan F.",  // id
    "X Y Z xoay cả khối theo hướng R, U và F.",  // vi
    "X Y Z पूरा घन R, U और F की दिशा में घुमाते हैं।",  // hi
    "X Y Z tüm küpü R, U ve F gibi döndürür.",  // tr
  }},
  {TextKey::KeyMapOthers, {
    "Escape goes back; A and S open the help; F3 the debug overlay.",  // en
    "Esc는 뒤로, A와 S는 도움말, F3은 디버그 화면입니다.",  // ko
    "Esc で戻る、A と S でヘルプ、F3 でデバッグ表示。",  // ja
    "Esc 返回；A 與 S 開啟說明；F3 開啟除錯畫面。",  // zh-hant
    "Escape vuelve; A y S abren la ayuda; F3 la capa de depuración.",  // es
    "Esc — назад; A и S — справка; F3 — отладочный слой.",  // ru
    "Esc volta; A e S abrem a ajuda; F3 a camada de depuração.",  // pt-br
    "Esc geht zurück; A und S öffnen die Hilfe; F3 die Debug-Anzeige.",  // de
    "Échap revient ; A et S ouvrent l'aide ; F3 l'affichage de débogage.",  // fr
    "Esc 返回；A 与 S 打开帮助；F3 打开调试画面。",  // zh-hans
    "Esc torna indietro; A e S aprono l'aiuto; F3 il debug.",  // it
    "Esc ย้อนกลับ, A และ S เปิดวิธีเล่น, F3 เปิดหน้าดีบัก",  // th
    "Escape kembali; A dan S membuka bantuan; F3 lapisan debug.",  // id
    "Esc để quay lại; A và S mở trợ giúp; F3 mở lớp gỡ lỗi.",  // vi
    "Esc पीछे जाता है; A और S मदद खोलते हैं; F3 डीबग परत।",  // hi
    "Escape geri döner; A ve S yardımı, F3 hata ayıklama katmanını açar.",  // tr
  }},
  {TextKey::KeyMapToggle, {
    "F1 shows or hides this key map.",  // en
    "F1: 이 키 안내를 보이거나 숨깁니다.",  // ko
    "F1 でこのキー一覧を表示・非表示。",  // ja
    "F1 顯示或隱藏此按鍵說明。",  // zh-hant
    "F1 muestra u oculta este mapa de teclas.",  // es
    "F1 показывает или скрывает эту схему.",  // ru
    "F1 mostra ou oculta este mapa de teclas.",  // pt-br
    "F1 zeigt oder verbirgt diese Tastenübersicht.",  // de
    "F1 affiche ou masque ce plan des touches.",  // fr
    "F1 显示或隐藏此按键说明。",  // zh-hans
    "F1 mostra o nasconde questa mappa dei tasti.",  // it
    "F1 แสดงหรือซ่อนแผนผังปุ่มนี้",  // th
    "F1 menampilkan atau menyembunyikan peta tombol ini.",  // id
    "F1 hiện hoặc ẩn bảng phím này.",  // vi
    "F1 यह कुंजी सूची दिखाता या छिपाता है।",  // hi
    "F1 bu tuş haritasını gösterir veya gizler.",  // tr
  }},
  {TextKey::StatsBest, {
    "Best",  // en
    "최고",  // ko
    "ベスト",  // ja
    "最佳",  // zh-hant
    "Mejor",  // es
    "Лучшее",  // ru
    "Melhor",  // pt-br
    "Bestzeit",  // de
    "Record",  // fr
    "最佳",  // zh-hans
    "Record",  // it
    "ดีที่สุด",  // th
    "Terbaik",  // id
    "Tốt nhất",  // vi
    "सर्वश्रेष्ठ",  // hi
    "En iyi",  // tr
  }},
  {TextKey::StatsAo5, {
    "Ao5",  // en
    "Ao5",  // ko
    "Ao5",  // ja
    "Ao5",  // zh-hant
    "Ao5",  // es
    "Ao5",  // ru
    "Ao5",  // pt-br
    "Ao5",  // de
    "Ao5",  // fr
    "Ao5",  // zh-hans
    "Ao5",  // it
    "Ao5",  // th
    "Ao5",  // id
    "Ao5",  // vi
    "Ao5",  // hi
    "Ao5",  // tr
  }},
  {TextKey::StatsAo12, {
    "Ao12",  // en
    "Ao12",  // ko
    "Ao12",  // ja
    "Ao12",  // zh-hant
    "Ao12",  // es
    "Ao12",  // ru
    "Ao12",  // pt-br
    "Ao12",  // de
    "Ao12",  // fr
    "Ao12",  // zh-hans
    "Ao12",  // it
    "Ao12",  // th
    "Ao12",  // id
    "Ao12",  // vi
    "Ao12",  // hi
    "Ao12",  // tr
  }},
  {TextKey::StatsCurrent, {
    "now",  // en
    "현재",  // ko
    "現在",  // ja
    "目前",  // zh-hant
    "ahora",  // es
    "сейчас",  // ru
    "agora",  // pt-br
    "jetzt",  // de
    "actuel",  // fr
    "当前",  // zh-hans
    "ora",  // it
    "ตอนนี้",  // th
    "kini",  // id
    "hiện",  // vi
    "अभी",  // hi
    "şimdi",  // tr
  }},
  {TextKey::StatsBestAverage, {
    "best",  // en
    "최고",  // ko
    "最高",  // ja
    "最佳",  // zh-hant
    "mejor",  // es
    "лучшее",  // ru
    "melhor",  // pt-br
    "beste",  // de
    "record",  // fr
    "最佳",  // zh-hans
    "record",  // it
    "ดีสุด",  // th
    "terbaik",  // id
    "tốt nhất",  // vi
    "सर्वश्रेष्ठ",  // hi
    "en iyi",  // tr
  }},
  {TextKey::StatsSolves, {
    "Solves",  // en
    "완성",  // ko
    "完成数",  // ja
    "完成次數",  // zh-hant
    "Resueltos",  // es
    "Сборки",  // ru
    "Resoluções",  // pt-br
    "Lösungen",  // de
    "Résolutions",  // fr
    "完成次数",  // zh-hans
    "Risolti",  // it
    "จำนวนครั้ง",  // th
    "Selesai",  // id
    "Lần giải",  // vi
    "हल",  // hi
    "Çözüm",  // tr
  }},
  {TextKey::StatsChartTitle, {
    "Recent times",  // en
    "최근 기록",  // ko
    "最近のタイム",  // ja
    "最近時間",  // zh-hant
    "Tiempos recientes",  // es
    "Последние времена",  // ru
    "Tempos recentes",  // pt-br
    "Letzte Zeiten",  // de
    "Temps récents",  // fr
    "最近用时",  // zh-hans
    "Tempi recenti",  // it
    "เวลาล่าสุด",  // th
    "Waktu terakhir",  // id
    "Thời gian gần đây",  // vi
    "हाल के समय",  // hi
    "Son süreler",  // tr
  }},
  {TextKey::StatsWholeCubeChartTitle, {
    "Whole cube, recent",  // en
    "전체 큐브, 최근",  // ko
    "キューブ全体・最近",  // ja
    "整個方塊・最近",  // zh-hant
    "Cubo entero, recientes",  // es
    "Весь куб, последние",  // ru
    "Cubo inteiro, recentes",  // pt-br
    "Ganzer Würfel, zuletzt",  // de
    "Cube entier, récents",  // fr
    "整个魔方・最近",  // zh-hans
    "Cubo intero, recenti",  // it
    "ทั้งลูก ล่าสุด",  // th
    "Seluruh kubus, terbaru",  // id
    "Cả khối, gần đây",  // vi
    "पूरा घन, हाल के",  // hi
    "Tüm küp, son",  // tr
  }},
  {TextKey::AgreementTitle, {
    "Before you play",  // en
    "시작하기 전에",  // ko
    "プレイの前に",  // ja
    "開始遊戲前",  // zh-hant
    "Antes de jugar",  // es
    "Перед игрой",  // ru
    "Antes de jogar",  // pt-br
    "Bevor du spielst",  // de
    "Avant de jouer",  // fr
    "开始游戏前",  // zh-hans
    "Prima di giocare",  // it
    "ก่อนเริ่มเล่น",  // th
    "Sebelum bermain",  // id
    "Trước khi chơi",  // vi
    "खेलने से पहले",  // hi
    "Oynamadan önce",  // tr
  }},
  {TextKey::AgreementIntro, {
    "Please read and accept both to continue.",  // en
    "계속하려면 두 항목을 읽고 동의해 주세요.",  // ko
    "続けるには両方を読んで同意してください。",  // ja
    "請閱讀並同意兩項以繼續。",  // zh-hant
    "Lee y acepta ambos para continuar.",  // es
    "Прочитайте и примите оба пункта, чтобы продолжить.",  // ru
    "Leia e aceite os dois para continuar.",  // pt-br
    "Bitte lies und akzeptiere beides, um fortzufahren.",  // de
    "Lisez et acceptez les deux pour continuer.",  // fr
    "请阅读并同意两项以继续。",  // zh-hans
    "Leggi e accetta entrambi per continuare.",  // it
    "โปรดอ่านและยอมรับทั้งสองข้อเพื่อดำเนินการต่อ",  // th
    "Baca dan setujui keduanya untuk melanjutkan.",  // id
    "Hãy đọc và chấp nhận cả hai để tiếp tục.",  // vi
    "आगे बढ़ने के लिए दोनों पढ़कर स्वीकार करें।",  // hi
    "Devam etmek için ikisini de okuyup kabul et.",  // tr
  }},
  {TextKey::AgreementTerms, {
    "I accept the terms of use",  // en
    "이용약관에 동의합니다",  // ko
    "利用規約に同意します",  // ja
    "我同意使用條款",  // zh-hant
    "Acepto las condiciones de uso",  // es
    "Я принимаю условия использования",  // ru
    "Aceito os termos de uso",  // pt-br
    "Ich akzeptiere die Nutzungsbedingungen",  // de
    "J'accepte les conditions d'utilisation",  // fr
    "我同意使用条款",  // zh-hans
    "Accetto le condizioni d'uso",  // it
    "ฉันยอมรับข้อกำหนดการใช้งาน",  // th
    "Saya menerima ketentuan penggunaan",  // id
    "Tôi chấp nhận điều khoản sử dụng",  // vi
    "मैं उपयोग की शर्तें स्वीकार करता हूँ",  // hi
    "Kullanım koşullarını kabul ediyorum",  // tr
  }},
  {TextKey::AgreementPrivacy, {
    "I accept the personal-information notice",  // en
    "개인정보 처리 안내에 동의합니다",  // ko
    "個人情報の取り扱いに同意します",  // ja
    "我同意個人資料告知",  // zh-hant
    "Acepto el aviso de datos personales",  // es
    "Я принимаю уведомление о личных данных",  // ru
    "Aceito o aviso de dados pessoais",  // pt-br
    "Ich akzeptiere den Datenschutzhinweis",  // de
    "J'accepte la notice sur les données personnelles",  // fr
    "我同意个人信息告知",  // zh-hans
    "Accetto l'informativa sui dati personali",  // it
    "ฉันยอมรับประกาศข้อมูลส่วนบุคคล",  // th
    "Saya menerima pemberitahuan data pribadi",  // id
    "Tôi chấp nhận thông báo về dữ liệu cá nhân",  // vi
    "मैं व्यक्तिगत जानकारी सूचना स्वीकार करता हूँ",  // hi
    "Kişisel veri bildirimini kabul ediyorum",  // tr
  }},
  {TextKey::ConsentTitle, {
    "Your privacy",  // en
    "개인정보 보호",  // ko
    "プライバシーについて",  // ja
    "您的隱私",  // zh-hant
    "Tu privacidad",  // es
    "Конфиденциальность",  // ru
    "Sua privacidade",  // pt-br
    "Deine Privatsphäre",  // de
    "Votre vie privée",  // fr
    "您的隐私",  // zh-hans
    "La tua privacy",  // it
    "ความเป็นส่วนตัวของคุณ",  // th
    "Privasi kamu",  // id
    "Quyền riêng tư của bạn",  // vi
    "आपकी गोपनीयता",  // hi
    "Gizliliğin",  // tr
  }},
  {TextKey::ConsentBody, {
    "Brindleton keeps your progress on this device. With your consent, the game may also use your country and a device identifier for online play and game offers.",  // en
    "Brindleton은 진행 상황을 이 기기에 저장합니다. 동의하시면 온라인 대전과 게임 소개를 위해 국가와 기기 식별자도 사용할 수 있습니다.",  // ko
    "Brindleton は進行状況をこの端末に保存します。同意いただくと、オンライン対戦とゲームのご案内のため、国と端末識別子も使用することがあります。",  // ja
    "Brindleton 會將進度保存在此裝置上。經您同意後，遊戲也可能為線上對戰與遊戲推薦使用您的國家與裝置識別碼。",  // zh-hant
    "Brindleton guarda tu progreso en este dispositivo. Con tu consentimiento, el juego también puede usar tu país y un identificador del dispositivo para el juego en línea y ofertas de juegos.",  // es
    "Brindleton хранит ваш прогресс на этом устройстве. С вашего согласия игра может также использовать вашу страну и идентификатор устройства для онлайн-игры и предложений игр.",  // ru
    "Brindleton guarda seu progresso neste dispositivo. Com seu consentimento, o jogo também pode usar seu país e um identificador do dispositivo para o jogo online e ofertas de jogos.",  // pt-br
    "Brindleton speichert deinen Fortschritt auf diesem Gerät. Mit deiner Einwilligung kann das Spiel auch dein Land und eine Gerätekennung für Online-Spiele und Spielangebote nutzen.",  // de
    "Brindleton garde votre progression sur cet appareil. Avec votre accord, le jeu peut aussi utiliser votre pays et un identifiant de l'appareil pour le jeu en ligne et les offres de jeux.",  // fr
    "Brindleton 会将进度保存在此设备上。经您同意后，游戏也可能为在线对战和游戏推荐使用您的国家和设备标识符。",  // zh-hans
    "Brindleton salva i tuoi progressi su questo dispositivo. Con il tuo consenso, il gioco può usare anche il tuo paese e un identificativo del dispositivo per il gioco online e le offerte di giochi.",  // it
    "Brindleton เก็บความคืบหน้าของคุณไว้ในอุปกรณ์นี้ หากคุณยินยอม เกมอาจใช้ประเทศและรหัสอุปกรณ์ของคุณสำหรับการเล่นออนไลน์และข้อเสนอเกม",  // th
    "Brindleton menyimpan progresmu di perangkat ini. Dengan persetujuanmu, game juga dapat memakai negaramu dan pengenal perangkat untuk bermain online dan tawaran game.",  // id
    "Brindleton lưu tiến trình của bạn trên thiết bị này. Nếu bạn đồng ý, trò chơi cũng có thể dùng quốc gia và mã định danh thiết bị cho chơi trực tuyến và giới thiệu trò chơi.",  // vi
    "Brindleton आपकी प्रगति इसी डिवाइस पर रखता है। आपकी सहमति से गेम ऑनलाइन खेल और गेम ऑफ़र के लिए आपका देश और डिवाइस पहचानकर्ता भी उपयोग कर सकता है।",  // hi
    "Brindleton ilerlemeni bu cihazda saklar. Onay verirsen oyun, çevrim içi oyun ve oyun önerileri için ülkeni ve bir cihaz kimliğini de kullanabilir.",  // tr
  }},
  {TextKey::ConsentSecondPage, {
    "You can withdraw your consent at any time under Options > Privacy; the game then closes and asks again on the next start. The full notice is on our information page.",  // en
    "동의는 언제든지 설정 > 개인정보에서 철회할 수 있습니다. 그러면 게임이 종료되고 다음 실행 때 다시 묻습니다. 전체 안내는 정보 페이지에 있습니다.",  // ko
    "同意はいつでも「設定 > プライバシー」で取り消せます。その場合ゲームは終了し、次回の起動時に再度確認します。詳しくは情報ページをご覧ください。",  // ja
    "您可隨時在「設定 > 隱私」撤回同意；遊戲隨即關閉，並在下次啟動時再次詢問。完整說明請見我們的資訊頁面。",  // zh-hant
    "Puedes retirar tu consentimiento cuando quieras en Opciones > Privacidad; el juego se cierra y vuelve a preguntar en el próximo inicio. El aviso completo está en nuestra página de información.",  // es
    "Вы можете отозвать согласие в любой момент в разделе Настройки > Конфиденциальность; игра закроется и спросит снова при следующем запуске. Полный текст — на нашей информационной странице.",  // ru
    "Você pode retirar seu consentimento a qualquer momento em Opções > Privacidade; o jogo então fecha e pergunta de novo na próxima vez. O aviso completo está na nossa página de informações.",  // pt-br
    "Du kannst deine Einwilligung jederzeit unter Optionen > Datenschutz widerrufen; das Spiel schließt sich dann und fragt beim nächsten Start erneut. Den vollständigen Hinweis findest du auf unserer Infoseite.",  // de
    "Vous pouvez retirer votre accord à tout moment dans Options > Confidentialité ; le jeu se ferme alors et redemande au prochain lancement. La notice complète est sur notre page d'information.",  // fr
    "您可随时在“设置 > 隐私”撤回同意；游戏随即关闭，并在下次启动时再次询问。完整说明请见我们的信息页面。",  // zh-hans
    "Puoi revocare il consenso in qualsiasi momento da Opzioni > Privacy; il gioco si chiude e lo richiede al prossimo avvio. L'informativa completa è sulla nostra pagina informativa.",  // it
    "คุณถอนความยินยอมได้ทุกเมื่อที่ ตั้งค่า > ความเป็นส่วนตัว จากนั้นเกมจะปิดและถามอีกครั้งเมื่อเปิดครั้งถัดไป ดูประกาศฉบับเต็มได้ที่หน้าข้อมูลของเรา",  // th
    "Kamu bisa menarik persetujuan kapan saja di Opsi > Privasi; game lalu tertutup dan bertanya lagi saat dibuka berikutnya. Pemberitahuan lengkap ada di halaman informasi kami.",  // id
    "Bạn có thể rút lại sự đồng ý bất cứ lúc nào trong Tùy chọn > Quyền riêng tư; trò chơi sẽ đóng và hỏi lại ở lần mở sau. Thông báo đầy đủ có trên trang thông tin của chúng tôi.",  // vi
    "आप कभी भी विकल्प > गोपनीयता में अपनी सहमति वापस ले सकते हैं; फिर गेम बंद होकर अगली बार शुरू होने पर फिर पूछेगा। पूरी सूचना हमारे जानकारी पेज पर है।",  // hi
    "Onayını istediğin zaman Ayarlar > Gizlilik bölümünden geri çekebilirsin; oyun kapanır ve bir sonraki açılışta yeniden sorar. Bildirimin tamamı bilgi sayfamızda.",  // tr
  }},
  {TextKey::ConsentAgree, {
    "Agree",  // en
    "동의",  // ko
    "同意する",  // ja
    "同意",  // zh-hant
    "Aceptar",  // es
    "Согласен",  // ru
    "Concordo",  // pt-br
    "Zustimmen",  // de
    "Accepter",  // fr
    "同意",  // zh-hans
    "Accetto",  // it
    "ยอมรับ",  // th
    "Setuju",  // id
    "Đồng ý",  // vi
    "सहमत",  // hi
    "Kabul et",  // tr
  }},
  {TextKey::ConsentDisagree, {
    "Disagree",  // en
    "동의 안 함",  // ko
    "同意しない",  // ja
    "不同意",  // zh-hant
    "Rechazar",  // es
    "Не согласен",  // ru
    "Discordo",  // pt-br
    "Ablehnen",  // de
    "Refuser",  // fr
    "不同意",  // zh-hans
    "Rifiuto",  // it
    "ไม่ยอมรับ",  // th
    "Tidak setuju",  // id
    "Không đồng ý",  // vi
    "असहमत",  // hi
    "Reddet",  // tr
  }},
  {TextKey::ConsentMore, {
    "More",  // en
    "더 보기",  // ko
    "詳しく",  // ja
    "更多",  // zh-hant
    "Más",  // es
    "Подробнее",  // ru
    "Mais",  // pt-br
    "Mehr",  // de
    "Plus",  // fr
    "更多",  // zh-hans
    "Altro",  // it
    "เพิ่มเติม",  // th
    "Lainnya",  // id
    "Thêm",  // vi
    "और",  // hi
    "Daha fazla",  // tr
  }},
  {TextKey::ConsentDetails, {
    "Information page",  // en
    "정보 페이지",  // ko
    "情報ページ",  // ja
    "資訊頁面",  // zh-hant
    "Página de información",  // es
    "Информационная страница",  // ru
    "Página de informações",  // pt-br
    "Infoseite",  // de
    "Page d'information",  // fr
    "信息页面",  // zh-hans
    "Pagina informativa",  // it
    "หน้าข้อมูล",  // th
    "Halaman informasi",  // id
    "Trang thông tin",  // vi
    "जानकारी पेज",  // hi
    "Bilgi sayfası",  // tr
  }},
  {TextKey::NoticeDamagedSave, {
    "A damaged save was found",  // en
    "손상된 저장 데이터를 발견했습니다",  // ko
    "破損したセーブが見つかりました",  // ja
    "發現損壞的存檔",  // zh-hant
    "Se encontró una partida guardada dañada",  // es
    "Найдено повреждённое сохранение",  // ru
    "Um save danificado foi encontrado",  // pt-br
    "Ein beschädigter Spielstand wurde gefunden",  // de
    "Une sauvegarde endommagée a été trouvée",  // fr
    "发现损坏的存档",  // zh-hans
    "È stato trovato un salvataggio danneggiato",  // it
    "พบไฟล์บันทึกที่เสียหาย",  // th
    "Ditemukan simpanan yang rusak",  // id
    "Đã tìm thấy bản lưu bị hỏng",  // vi
    "एक खराब सेव मिला",  // hi
    "Bozuk bir kayıt bulundu",  // tr
  }},
  {TextKey::NoticeKeptFromBackup, {
    "Kept {0}, the rest from a backup",  // en
    "{0} 유지, 나머지는 백업에서",  // ko
    "{0}を保持、残りはバックアップから",  // ja
    "保留 {0}，其餘取自備份",  // zh-hant
    "Se conservan {0}; el resto, de una copia",  // es
    "Сохранено: {0}, остальное из копии",  // ru
    "{0} mantidos, o resto de um backup",  // pt-br
    "{0} behalten, der Rest aus einer Sicherung",  // de
    "{0} conservées, le reste d'une copie",  // fr
    "保留 {0}，其余取自备份",  // zh-hans
    "Conservati {0}, il resto da un backup",  // it
    "เก็บไว้ {0} ที่เหลือจากข้อมูลสำรอง",  // th
    "{0} disimpan, sisanya dari cadangan",  // id
    "Giữ {0}, phần còn lại từ bản sao lưu",  // vi
    "{0} रखे गए, बाकी बैकअप से",  // hi
    "{0} korundu, kalanı yedekten",  // tr
  }},
  {TextKey::NoticeKeptValues, {
    "Kept the {0} it still held",  // en
    "남아 있던 {0}를 유지했습니다",  // ko
    "残っていた{0}を保持しました",  // ja
    "保留了尚存的 {0}",  // zh-hant
    "Se conservan los {0} que aún tenía",  // es
    "Сохранено то, что уцелело: {0}",  // ru
    "Mantidos os {0} que restavam",  // pt-br
    "Die {0}, die noch lesbar waren, behalten",  // de
    "Les {0} encore lisibles sont conservées",  // fr
    "保留了尚存的 {0}",  // zh-hans
    "Conservati i {0} ancora presenti",  // it
    "เก็บ {0} ที่ยังอ่านได้ไว้",  // th
    "{0} yang tersisa disimpan",  // id
    "Đã giữ {0} còn đọc được",  // vi
    "बचे हुए {0} रखे गए",  // hi
    "Kalan {0} korundu",  // tr
  }},
  {TextKey::NoticeOneValue, {
    "1 value",  // en
    "값 1개",  // ko
    "1件の値",  // ja
    "1 個數值",  // zh-hant
    "1 valor",  // es
    "1 значение",  // ru
    "1 valor",  // pt-br
    "1 Wert",  // de
    "1 valeur",  // fr
    "1 个数值",  // zh-hans
    "1 valore",  // it
    "1 ค่า",  // th
    "1 nilai",  // id
    "1 giá trị",  // vi
    "1 मान",  // hi
    "1 değer",  // tr
  }},
  {TextKey::NoticeValues, {
    "{0} values",  // en
    "값 {0}개",  // ko
    "{0}件の値",  // ja
    "{0} 個數值",  // zh-hant
    "{0} valores",  // es
    "{0} знач.",  // ru
    "{0} valores",  // pt-br
    "{0} Werte",  // de
    "{0} valeurs",  // fr
    "{0} 个数值",  // zh-hans
    "{0} valori",  // it
    "{0} ค่า",  // th
    "{0} nilai",  // id
    "{0} giá trị",  // vi
    "{0} मान",  // hi
    "{0} değer",  // tr
  }},
  {TextKey::NoticeBackupUsed, {
    "Nothing in it read; a backup is used",  // en
    "읽을 수 있는 내용이 없어 백업을 사용합니다",  // ko
    "何も読めなかったため、バックアップを使います",  // ja
    "無法讀取任何內容，改用備份",  // zh-hant
    "No se pudo leer nada; se usa una copia",  // es
    "Ничего не прочитано; используется копия",  // ru
    "Nada foi lido; um backup é usado",  // pt-br
    "Nichts lesbar; eine Sicherung wird genutzt",  // de
    "Rien n'a pu être lu ; une copie est utilisée",  // fr
    "无法读取任何内容，改用备份",  // zh-hans
    "Nulla di leggibile; si usa un backup",  // it
    "อ่านไม่ได้เลย จึงใช้ข้อมูลสำรอง",  // th
    "Tidak ada yang terbaca; cadangan dipakai",  // id
    "Không đọc được gì; dùng bản sao lưu",  // vi
    "कुछ नहीं पढ़ा गया; बैकअप इस्तेमाल होगा",  // hi
    "Hiçbir şey okunamadı; yedek kullanılıyor",  // tr
  }},
  {TextKey::NoticeStartsAnew, {
    "Nothing in it read; the game starts anew",  // en
    "읽을 수 있는 내용이 없어 새로 시작합니다",  // ko
    "何も読めなかったため、最初から始めます",  // ja
    "無法讀取任何內容，遊戲重新開始",  // zh-hant
    "No se pudo leer nada; el juego empieza de cero",  // es
    "Ничего не прочитано; игра начнётся заново",  // ru
    "Nada foi lido; o jogo começa do zero",  // pt-br
    "Nichts lesbar; das Spiel beginnt neu",  // de
    "Rien n'a pu être lu ; le jeu repart de zéro",  // fr
    "无法读取任何内容，游戏重新开始",  // zh-hans
    "Nulla di leggibile; il gioco ricomincia",  // it
    "อ่านไม่ได้เลย เกมจะเริ่มใหม่",  // th
    "Tidak ada yang terbaca; game mulai dari awal",  // id
    "Không đọc được gì; trò chơi bắt đầu lại",  // vi
    "कुछ नहीं पढ़ा गया; खेल नए सिरे से शुरू होगा",  // hi
    "Hiçbir şey okunamadı; oyun baştan başlıyor",  // tr
  }},
  {TextKey::NoticeSaveUnreadable, {
    "The save cannot be read",  // en
    "저장 데이터를 읽을 수 없습니다",  // ko
    "セーブを読み込めません",  // ja
    "無法讀取存檔",  // zh-hant
    "No se puede leer la partida guardada",  // es
    "Сохранение не читается",  // ru
    "Não é possível ler o save",  // pt-br
    "Der Spielstand ist nicht lesbar",  // de
    "La sauvegarde est illisible",  // fr
    "无法读取存档",  // zh-hans
    "Il salvataggio non è leggibile",  // it
    "อ่านไฟล์บันทึกไม่ได้",  // th
    "Simpanan tidak dapat dibaca",  // id
    "Không thể đọc bản lưu",  // vi
    "सेव पढ़ा नहीं जा सकता",  // hi
    "Kayıt okunamıyor",  // tr
  }},
  {TextKey::NoticeLeftAlone, {
    "Left as it is; progress is not saved",  // en
    "그대로 두며 진행 상황은 저장되지 않습니다",  // ko
    "そのままにします。進行状況は保存されません",  // ja
    "保持原樣；進度不會保存",  // zh-hant
    "Se deja como está; el progreso no se guarda",  // es
    "Оставлено как есть; прогресс не сохраняется",  // ru
    "Deixado como está; o progresso não é salvo",  // pt-br
    "Bleibt unverändert; Fortschritt wird nicht gespeichert",  // de
    "Laissée telle quelle ; la progression n'est pas sauvée",  // fr
    "保持原样；进度不会保存",  // zh-hans
    "Lasciato com'è; i progressi non vengono salvati",  // it
    "คงไว้ตามเดิม และจะไม่บันทึกความคืบหน้า",  // th
    "Dibiarkan apa adanya; progres tidak disimpan",  // id
    "Giữ nguyên; tiến trình không được lưu",  // vi
    "जैसा है वैसा छोड़ा; प्रगति सेव नहीं होगी",  // hi
    "Olduğu gibi bırakıldı; ilerleme kaydedilmiyor",  // tr
  }},
  {TextKey::NoticeSaveFailed, {
    "Progress could not be saved",  // en
    "진행 상황을 저장하지 못했습니다",  // ko
    "進行状況を保存できませんでした",  // ja
    "無法保存進度",  // zh-hant
    "No se pudo guardar el progreso",  // es
    "Не удалось сохранить прогресс",  // ru
    "Não foi possível salvar o progresso",  // pt-br
    "Fortschritt konnte nicht gespeichert werden",  // de
    "La progression n'a pas pu être sauvée",  // fr
    "无法保存进度",  // zh-hans
    "Impossibile salvare i progressi",  // it
    "บันทึกความคืบหน้าไม่สำเร็จ",  // th
    "Progres tidak dapat disimpan",  // id
    "Không thể lưu tiến trình",  // vi
    "प्रगति सेव नहीं हो सकी",  // hi
    "İlerleme kaydedilemedi",  // tr
  }},
  {TextKey::NoticeFreeSomeSpace, {
    "Free some space on this computer; the next save tries again",  // en
    "이 컴퓨터의 공간을 확보하세요. 다음 저장 때 다시 시도합니다",  // ko
    "このコンピューターの空き容量を増やしてください。次の保存で再び試します",  // ja
    "請騰出這台電腦的空間；下次儲存時會再試一次",  // zh-hant
    "Libera espacio en este ordenador; el próximo guardado lo intentará de nuevo",  // es
    "Освободите место на этом компьютере; при следующем сохранении игра попробует снова",  // ru
    "Libere espaço neste computador; o próximo salvamento tentará de novo",  // pt-br
    "Schaffe Platz auf diesem Computer; beim nächsten Speichern wird es erneut versucht",  // de
    "Libérez de la place sur cet ordinateur ; la prochaine sauvegarde réessaiera",  // fr
    "请腾出这台电脑的空间；下次保存时会再试一次",  // zh-hans
    "Libera spazio su questo computer; il prossimo salvataggio riproverà",  // it
    "โปรดเพิ่มพื้นที่ว่างในคอมพิวเตอร์เครื่องนี้ การบันทึกครั้งถัดไปจะลองใหม่",  // th
    "Kosongkan ruang di komputer ini; penyimpanan berikutnya akan mencoba lagi",  // id
    "Hãy giải phóng dung lượng trên máy tính này; lần lưu sau sẽ thử lại",  // vi
    "इस कंप्यूटर पर कुछ जगह खाली करें; अगली बार सेव करते समय फिर कोशिश होगी",  // hi
    "Bu bilgisayarda biraz yer açın; bir sonraki kayıt yeniden dener",  // tr
  }},
  {TextKey::NoticeDamagedClassic, {
    "A damaged classic game was found",  // en
    "손상된 클래식 게임을 발견했습니다",  // ko
    "破損したクラシックのゲームが見つかりました",  // ja
    "發現損壞的經典遊戲",  // zh-hant
    "Se encontró una partida clásica dañada",  // es
    "Найдена повреждённая классическая игра",  // ru
    "Um jogo clássico danificado foi encontrado",  // pt-br
    "Ein beschädigtes klassisches Spiel wurde gefunden",  // de
    "Une partie classique endommagée a été trouvée",  // fr
    "发现损坏的经典游戏",  // zh-hans
    "È stata trovata una partita classica danneggiata",  // it
    "พบเกมคลาสสิกที่เสียหาย",  // th
    "Ditemukan permainan klasik yang rusak",  // id
    "Đã tìm thấy ván cổ điển bị hỏng",  // vi
    "एक खराब क्लासिक गेम मिला",  // hi
    "Bozuk bir klasik oyun bulundu",  // tr
  }},
  {TextKey::NoticeNewCube, {
    "A new cube is shuffled instead",  // en
    "대신 새 큐브를 섞습니다",  // ko
    "代わりに新しいキューブを混ぜます",  // ja
    "改為打亂一個新方塊",  // zh-hant
    "En su lugar se mezcla un cubo nuevo",  // es
    "Вместо неё перемешан новый куб",  // ru
    "Um novo cubo é embaralhado no lugar",  // pt-br
    "Stattdessen wird ein neuer Würfel gemischt",  // de
    "Un nouveau cube est mélangé à la place",  // fr
    "改为打乱一个新魔方",  // zh-hans
    "Al suo posto si mescola un nuovo cubo",  // it
    "จะสุ่มลูกบาศก์ใหม่แทน",  // th
    "Sebagai gantinya kubus baru diacak",  // id
    "Thay vào đó, một khối mới được xáo trộn",  // vi
    "इसकी जगह नया घन मिलाया जाता है",  // hi
    "Onun yerine yeni bir küp karıştırılıyor",  // tr
  }},
  {TextKey::NoticeNotSaving, {
    "Progress is not being saved",  // en
    "진행 상황이 저장되지 않고 있습니다",  // ko
    "進行状況が保存されていません",  // ja
    "進度沒有被保存",  // zh-hant
    "El progreso no se está guardando",  // es
    "Прогресс не сохраняется",  // ru
    "O progresso não está sendo salvo",  // pt-br
    "Der Fortschritt wird nicht gespeichert",  // de
    "La progression n'est pas sauvegardée",  // fr
    "进度没有被保存",  // zh-hans
    "I progressi non vengono salvati",  // it
    "ความคืบหน้าไม่ได้ถูกบันทึก",  // th
    "Progres tidak sedang disimpan",  // id
    "Tiến trình không được lưu",  // vi
    "प्रगति सेव नहीं हो रही है",  // hi
    "İlerleme kaydedilmiyor",  // tr
  }},
  {TextKey::NoticeFolderUnwritable, {
    "This computer does not let the game save",  // en
    "이 컴퓨터에서는 게임을 저장할 수 없습니다",  // ko
    "このコンピューターではゲームを保存できません",  // ja
    "這台電腦無法讓遊戲儲存",  // zh-hant
    "Este ordenador no deja guardar la partida",  // es
    "Этот компьютер не даёт игре сохраняться",  // ru
    "Este computador não deixa o jogo salvar",  // pt-br
    "Dieser Computer lässt das Spiel nicht speichern",  // de
    "Cet ordinateur ne permet pas au jeu de sauvegarder",  // fr
    "这台电脑无法让游戏保存",  // zh-hans
    "Questo computer non permette al gioco di salvare",  // it
    "คอมพิวเตอร์เครื่องนี้ไม่ให้เกมบันทึก",  // th
    "Komputer ini tidak mengizinkan game menyimpan",  // id
    "Máy tính này không cho trò chơi lưu",  // vi
    "यह कंप्यूटर खेल को सेव नहीं करने देता",  // hi
    "Bu bilgisayar oyunun kayıt yapmasına izin vermiyor",  // tr
  }},
  {TextKey::NoticeCloudSaveFailed, {
    "Progress could not be saved to the cloud",  // en
    "진행 상황을 클라우드에 저장하지 못했습니다",  // ko
    "進行状況をクラウドに保存できませんでした",  // ja
    "無法將進度儲存到雲端",  // zh-hant
    "No se pudo guardar el progreso en la nube",  // es
    "Не удалось сохранить прогресс в облаке",  // ru
    "Não foi possível salvar o progresso na nuvem",  // pt-br
    "Speichern in der Cloud fehlgeschlagen",  // de
    "La progression n'a pas pu être sauvée dans le cloud",  // fr
    "无法将进度保存到云端",  // zh-hans
    "Impossibile salvare i progressi nel cloud",  // it
    "บันทึกความคืบหน้าลงคลาวด์ไม่สำเร็จ",  // th
    "Progres tidak dapat disimpan ke cloud",  // id
    "Không thể lưu tiến trình lên đám mây",  // vi
    "प्रगति क्लाउड में सेव नहीं हो सकी",  // hi
    "İlerleme buluta kaydedilemedi",  // tr
  }},
  {TextKey::NoticeStillSavedHere, {
    "It is still saved on this device",  // en
    "이 기기에는 그대로 저장되어 있습니다",  // ko
    "この端末には保存されています",  // ja
    "進度仍保存在這台裝置上",  // zh-hant
    "Sigue guardado en este dispositivo",  // es
    "На этом устройстве он по-прежнему сохранён",  // ru
    "Ele continua salvo neste dispositivo",  // pt-br
    "Auf diesem Gerät ist er weiterhin gespeichert",  // de
    "Elle reste sauvée sur cet appareil",  // fr
    "进度仍保存在这台设备上",  // zh-hans
    "Restano salvati su questo dispositivo",  // it
    "ยังคงบันทึกไว้ในอุปกรณ์นี้",  // th
    "Progres tetap tersimpan di perangkat ini",  // id
    "Tiến trình vẫn được lưu trên thiết bị này",  // vi
    "प्रगति इस डिवाइस पर अब भी सेव है",  // hi
    "Bu cihazda kayıtlı olmaya devam ediyor",  // tr
  }},
  // The services a native layer may lack, the records views and earning gold.
  {TextKey::ServiceNoGifts, {
    "There are no gifts to collect in this version.\nGold comes from play and the daily reward.",  // en
    "이 버전에서는 받을 선물이 없습니다.\n골드는 플레이와 매일 보상으로 얻을 수 있습니다.",  // ko
    "このバージョンには受け取れるプレゼントがありません。\nゴールドはプレイと毎日の報酬で手に入ります。",  // ja
    "此版本沒有可領取的禮物。\n金幣可透過遊玩和每日獎勵獲得。",  // zh-hant
    "En esta versión no hay regalos que recoger.\nEl oro se consigue jugando y con la recompensa diaria.",  // es
    "В этой версии нет подарков.\nЗолото даётся за игру и ежедневную награду.",  // ru
    "Não há presentes para receber nesta versão.\nO ouro vem do jogo e da recompensa diária.",  // pt-br
    "In dieser Version gibt es keine Geschenke.\nGold gibt es beim Spielen und als tägliche Belohnung.",  // de
    "Il n'y a pas de cadeau à récupérer dans cette version.\nL'or s'obtient en jouant et avec la récompense quotidienne.",  // fr
    "此版本没有可领取的礼物。\n金币可通过游玩和每日奖励获得。",  // zh-hans
    "In questa versione non ci sono regali da ritirare.\nL'oro si ottiene giocando e con il premio giornaliero.",  // it
    "เวอร์ชันนี้ไม่มีของขวัญให้รับ\nทองได้จากการเล่นและรางวัลประจำวัน",  // th
    "Tidak ada hadiah yang bisa diambil di versi ini.\nEmas didapat dari bermain dan hadiah harian.",  // id
    "Phiên bản này không có quà để nhận.\nVàng có được từ việc chơi và phần thưởng hằng ngày.",  // vi
    "इस संस्करण में लेने के लिए कोई उपहार नहीं है।\nसोना खेलने और दैनिक इनाम से मिलता है।",  // hi
    "Bu sürümde alınacak hediye yok.\nAltın oynayarak ve günlük ödülle kazanılır.",  // tr
  }},
  {TextKey::ServiceNoRating, {
    "The game cannot be rated from this version.",  // en
    "이 버전에서는 게임을 평가할 수 없습니다.",  // ko
    "このバージョンではゲームを評価できません。",  // ja
    "此版本無法為遊戲評分。",  // zh-hant
    "Desde esta versión no se puede valorar el juego.",  // es
    "В этой версии нельзя оценить игру.",  // ru
    "Não é possível avaliar o jogo nesta versão.",  // pt-br
    "In dieser Version kann das Spiel nicht bewertet werden.",  // de
    "Le jeu ne peut pas être noté depuis cette version.",  // fr
    "此版本无法为游戏评分。",  // zh-hans
    "In questa versione non è possibile valutare il gioco.",  // it
    "เวอร์ชันนี้ไม่สามารถให้คะแนนเกมได้",  // th
    "Game tidak bisa dinilai dari versi ini.",  // id
    "Không thể đánh giá trò chơi từ phiên bản này.",  // vi
    "इस संस्करण से खेल को रेटिंग नहीं दी जा सकती।",  // hi
    "Bu sürümden oyuna puan verilemez.",  // tr
  }},
  {TextKey::ServiceNoSharing, {
    "Sharing is not available in this version.",  // en
    "이 버전에서는 공유할 수 없습니다.",  // ko
    "このバージョンでは共有できません。",  // ja
    "此版本無法分享。",  // zh-hant
    "Compartir no está disponible en esta versión.",  // es
    "В этой версии нельзя поделиться игрой.",  // ru
    "Compartilhar não está disponível nesta versão.",  // pt-br
    "Teilen ist in dieser Version nicht möglich.",  // de
    "Le partage n'est pas disponible dans cette version.",  // fr
    "此版本无法分享。",  // zh-hans
    "La condivisione non è disponibile in questa versione.",  // it
    "เวอร์ชันนี้ไม่สามารถแชร์ได้",  // th
    "Berbagi tidak tersedia di versi ini.",  // id
    "Phiên bản này không hỗ trợ chia sẻ.",  // vi
    "इस संस्करण में साझा करना उपलब्ध नहीं है।",  // hi
    "Bu sürümde paylaşım yapılamaz.",  // tr
  }},
  {TextKey::AccountOnThisComputer, {
    "Your progress is saved on this computer. Signing in is not available in this version.",  // en
    "진행 상황은 이 컴퓨터에 저장됩니다. 이 버전에서는 로그인할 수 없습니다.",  // ko
    "進行状況はこのコンピューターに保存されます。このバージョンではサインインできません。",  // ja
    "進度會儲存在這台電腦上。此版本無法登入。",  // zh-hant
    "Tu progreso se guarda en este ordenador. En esta versión no se puede iniciar sesión.",  // es
    "Ваш прогресс сохраняется на этом компьютере. В этой версии войти в аккаунт нельзя.",  // ru
    "Seu progresso é salvo neste computador. Não é possível entrar nesta versão.",  // pt-br
    "Dein Fortschritt wird auf diesem Computer gespeichert. Anmelden ist in dieser Version nicht möglich.",  // de
    "Votre progression est enregistrée sur cet ordinateur. La connexion n'est pas disponible dans cette version.",  // fr
    "进度会保存在这台电脑上。此版本无法登录。",  // zh-hans
    "I tuoi progressi sono salvati su questo computer. In questa versione non è possibile accedere.",  // it
    "ความคืบหน้าของคุณถูกบันทึกไว้ในคอมพิวเตอร์เครื่องนี้ เวอร์ชันนี้ไม่สามารถลงชื่อเข้าใช้ได้",  // th
    "Kemajuanmu disimpan di komputer ini. Masuk akun tidak tersedia di versi ini.",  // id
    "Tiến trình của bạn được lưu trên máy tính này. Phiên bản này không hỗ trợ đăng nhập.",  // vi
    "आपकी प्रगति इसी कंप्यूटर पर सहेजी जाती है। इस संस्करण में साइन इन उपलब्ध नहीं है।",  // hi
    "İlerlemen bu bilgisayara kaydedilir. Bu sürümde oturum açılamaz.",  // tr
  }},
  {TextKey::GoldLackEarn, {
    "Gold cannot be bought in this version: clear new stages, collect the daily reward and win versus games to earn it.",  // en
    "이 버전에서는 골드를 구매할 수 없습니다. 새 스테이지 클리어, 매일 보상, 대전 승리로 골드를 얻으세요.",  // ko
    "このバージョンではゴールドを購入できません。新しいステージのクリア、毎日の報酬、対戦の勝利で手に入ります。",  // ja
    "此版本無法購買金幣。通關新關卡、領取每日獎勵和贏得對戰都能獲得金幣。",  // zh-hant
    "En esta versión no se puede comprar oro: supera fases nuevas, recoge la recompensa diaria y gana partidas versus para conseguirlo.",  // es
    "В этой версии золото не купить: проходите новые уровни, забирайте ежедневную награду и побеждайте в дуэлях.",  // ru
    "Nesta versão não é possível comprar ouro: passe fases novas, pegue a recompensa diária e vença partidas versus para ganhá-lo.",  // pt-br
    "In dieser Version kann man kein Gold kaufen: Schaffe neue Level, hol dir die tägliche Belohnung und gewinne Duelle.",  // de
    "L'or ne s'achète pas dans cette version : réussissez de nouveaux niveaux, récupérez la récompense quotidienne et gagnez des duels.",  // fr
    "此版本无法购买金币。通关新关卡、领取每日奖励和赢得对战都能获得金币。",  // zh-hans
    "In questa versione non si può comprare oro: supera nuovi livelli, ritira il premio giornaliero e vinci le sfide.",  // it
    "เวอร์ชันนี้ซื้อทองไม่ได้ ผ่านด่านใหม่ รับรางวัลประจำวัน และชนะการแข่งขันเพื่อรับทอง",  // th
    "Emas tidak bisa dibeli di versi ini: selesaikan tahap baru, ambil hadiah harian, dan menangkan pertandingan versus.",  // id
    "Phiên bản này không thể mua vàng: hãy vượt màn mới, nhận thưởng hằng ngày và thắng các trận đấu đối kháng.",  // vi
    "इस संस्करण में सोना खरीदा नहीं जा सकता: नए स्टेज पूरे करें, दैनिक इनाम लें और मुकाबले जीतें।",  // hi
    "Bu sürümde altın satın alınamaz: yeni bölümleri geç, günlük ödülü al ve düelloları kazan.",  // tr
  }},
  {TextKey::RecordsNotYet, {
    "not yet",  // en
    "아직",  // ko
    "未達成",  // ja
    "尚未達成",  // zh-hant
    "todavía no",  // es
    "ещё нет",  // ru
    "ainda não",  // pt-br
    "noch nicht",  // de
    "pas encore",  // fr
    "尚未达成",  // zh-hans
    "non ancora",  // it
    "ยังไม่สำเร็จ",  // th
    "belum",  // id
    "chưa đạt",  // vi
    "अभी नहीं",  // hi
    "henüz değil",  // tr
  }},
  {TextKey::StageFailed, {
    "Stage {0} failed",  // en
    "스테이지 {0} 실패",  // ko
    "ステージ {0} 失敗",  // ja
    "第 {0} 關失敗",  // zh-hant
    "Nivel {0} fallido",  // es
    "Уровень {0} не пройден",  // ru
    "Fase {0} falhou",  // pt-br
    "Level {0} nicht geschafft",  // de
    "Niveau {0} échoué",  // fr
    "第 {0} 关失败",  // zh-hans
    "Livello {0} fallito",  // it
    "ด่าน {0} ไม่ผ่าน",  // th
    "Tahap {0} gagal",  // id
    "Màn {0} thất bại",  // vi
    "स्टेज {0} विफल",  // hi
    "Bölüm {0} başarısız",  // tr
  }},
  {TextKey::MovesLeftCaption, {
    "Moves left",  // en
    "남은 이동",  // ko
    "残り手数",  // ja
    "剩餘步數",  // zh-hant
    "Movimientos restantes",  // es
    "Осталось ходов",  // ru
    "Movimentos restantes",  // pt-br
    "Übrige Züge",  // de
    "Coups restants",  // fr
    "剩余步数",  // zh-hans
    "Mosse rimaste",  // it
    "ครั้งที่เหลือ",  // th
    "Sisa langkah",  // id
    "Lượt còn lại",  // vi
    "बची चालें",  // hi
    "Kalan hamle",  // tr
  }},
  {TextKey::MovesMadeCaption, {
    "Moves",  // en
    "이동 횟수",  // ko
    "手数",  // ja
    "步數",  // zh-hant
    "Movimientos",  // es
    "Ходы",  // ru
    "Movimentos",  // pt-br
    "Züge",  // de
    "Coups",  // fr
    "步数",  // zh-hans
    "Mosse",  // it
    "จำนวนครั้ง",  // th
    "Langkah",  // id
    "Số lượt",  // vi
    "चालें",  // hi
    "Hamle",  // tr
  }},
  {TextKey::NoBestTimeYet, {
    "No best time yet",  // en
    "최고 기록 없음",  // ko
    "ベストタイムなし",  // ja
    "尚無最佳時間",  // zh-hant
    "Aún sin mejor tiempo",  // es
    "Рекорда пока нет",  // ru
    "Ainda sem melhor tempo",  // pt-br
    "Noch keine Bestzeit",  // de
    "Pas encore de record",  // fr
    "尚无最佳时间",  // zh-hans
    "Nessun record ancora",  // it
    "ยังไม่มีเวลาที่ดีที่สุด",  // th
    "Belum ada waktu terbaik",  // id
    "Chưa có thời gian tốt nhất",  // vi
    "अभी कोई सर्वश्रेष्ठ समय नहीं",  // hi
    "Henüz en iyi süre yok",  // tr
  }},
  {TextKey::Fullscreen, {
    "Fullscreen",  // en
    "전체 화면",  // ko
    "全画面表示",  // ja
    "全螢幕",  // zh-hant
    "Pantalla completa",  // es
    "Полный экран",  // ru
    "Tela cheia",  // pt-br
    "Vollbild",  // de
    "Plein écran",  // fr
    "全屏",  // zh-hans
    "Schermo intero",  // it
    "เต็มจอ",  // th
    "Layar penuh",  // id
    "Toàn màn hình",  // vi
    "फ़ुलस्क्रीन",  // hi
    "Tam ekran",  // tr
  }},
  {TextKey::VersusNoResult, {
    "No result",  // en
    "결과 없음",  // ko
    "結果なし",  // ja
    "沒有結果",  // zh-hant
    "Sin resultado",  // es
    "Без результата",  // ru
    "Sem resultado",  // pt-br
    "Kein Ergebnis",  // de
    "Aucun résultat",  // fr
    "没有结果",  // zh-hans
    "Nessun risultato",  // it
    "ไม่มีผลการแข่ง",  // th
    "Tanpa hasil",  // id
    "Không có kết quả",  // vi
    "कोई परिणाम नहीं",  // hi
    "Sonuç yok",  // tr
  }},
  {TextKey::VersusConnectionLostNoResult, {
    "The connection was lost",  // en
    "연결이 끊어졌습니다",  // ko
    "接続が切れました",  // ja
    "連線已中斷",  // zh-hant
    "Se perdió la conexión",  // es
    "Соединение потеряно",  // ru
    "A conexão caiu",  // pt-br
    "Die Verbindung ist abgebrochen",  // de
    "La connexion a été perdue",  // fr
    "连接已断开",  // zh-hans
    "La connessione si è interrotta",  // it
    "การเชื่อมต่อขาดหาย",  // th
    "Koneksi terputus",  // id
    "Mất kết nối",  // vi
    "कनेक्शन टूट गया",  // hi
    "Bağlantı koptu",  // tr
  }},
  {TextKey::VersusOpponentLeft, {
    "Your opponent left",  // en
    "상대가 나갔습니다",  // ko
    "相手が退出しました",  // ja
    "對手已離開",  // zh-hant
    "Tu rival se fue",  // es
    "Соперник вышел",  // ru
    "Seu oponente saiu",  // pt-br
    "Dein Gegner ist gegangen",  // de
    "Votre adversaire est parti",  // fr
    "对手已离开",  // zh-hans
    "Il tuo avversario è uscito",  // it
    "คู่แข่งออกไปแล้ว",  // th
    "Lawanmu keluar",  // id
    "Đối thủ đã rời đi",  // vi
    "आपका प्रतिद्वंद्वी चला गया",  // hi
    "Rakibin ayrıldı",  // tr
  }},
  {TextKey::VersusNoRematchWithAi, {
    "No rematch against the computer",  // en
    "컴퓨터와는 재대결할 수 없습니다",  // ko
    "コンピューターとは再戦できません",  // ja
    "無法與電腦再戰",  // zh-hant
    "No hay revancha contra el ordenador",  // es
    "Реванш с компьютером невозможен",  // ru
    "Sem revanche contra o computador",  // pt-br
    "Keine Revanche gegen den Computer",  // de
    "Pas de revanche contre l'ordinateur",  // fr
    "无法与电脑再战",  // zh-hans
    "Nessuna rivincita contro il computer",  // it
    "แข่งใหม่กับคอมพิวเตอร์ไม่ได้",  // th
    "Tidak ada tanding ulang melawan komputer",  // id
    "Không thể tái đấu với máy",  // vi
    "कंप्यूटर से दोबारा मुकाबला नहीं",  // hi
    "Bilgisayarla rövanş yok",  // tr
  }},
  {TextKey::VersusWaitingForOpponent, {
    "Waiting for your opponent…",  // en
    "상대를 기다리는 중…",  // ko
    "相手を待っています…",  // ja
    "正在等待對手…",  // zh-hant
    "Esperando a tu rival…",  // es
    "Ждём соперника…",  // ru
    "Aguardando seu oponente…",  // pt-br
    "Warte auf deinen Gegner …",  // de
    "En attente de votre adversaire…",  // fr
    "正在等待对手…",  // zh-hans
    "In attesa del tuo avversario…",  // it
    "กำลังรอคู่แข่ง…",  // th
    "Menunggu lawanmu…",  // id
    "Đang chờ đối thủ…",  // vi
    "प्रतिद्वंद्वी की प्रतीक्षा…",  // hi
    "Rakibin bekleniyor…",  // tr
  }},
  {TextKey::VersusOpponentWantsRematch, {
    "Your opponent wants a rematch",  // en
    "상대가 재대결을 원합니다",  // ko
    "相手が再戦を希望しています",  // ja
    "對手想要再戰",  // zh-hant
    "Tu rival quiere la revancha",  // es
    "Соперник хочет реванш",  // ru
    "Seu oponente quer revanche",  // pt-br
    "Dein Gegner will eine Revanche",  // de
    "Votre adversaire veut une revanche",  // fr
    "对手想要再战",  // zh-hans
    "Il tuo avversario vuole la rivincita",  // it
    "คู่แข่งอยากแข่งใหม่",  // th
    "Lawanmu ingin tanding ulang",  // id
    "Đối thủ muốn tái đấu",  // vi
    "प्रतिद्वंद्वी दोबारा मुकाबला चाहता है",  // hi
    "Rakibin rövanş istiyor",  // tr
  }},
  {TextKey::VersusConnectionWait, {
    "Connection lost, waiting… {0}",  // en
    "연결 끊김, 기다리는 중… {0}",  // ko
    "接続が切れました、待機中… {0}",  // ja
    "連線中斷，等待中… {0}",  // zh-hant
    "Conexión perdida, esperando… {0}",  // es
    "Связь потеряна, ждём… {0}",  // ru
    "Conexão perdida, aguardando… {0}",  // pt-br
    "Verbindung verloren, warte … {0}",  // de
    "Connexion perdue, attente… {0}",  // fr
    "连接中断，等待中… {0}",  // zh-hans
    "Connessione persa, attesa… {0}",  // it
    "การเชื่อมต่อขาดหาย กำลังรอ… {0}",  // th
    "Koneksi terputus, menunggu… {0}",  // id
    "Mất kết nối, đang chờ… {0}",  // vi
    "कनेक्शन टूटा, प्रतीक्षा… {0}",  // hi
    "Bağlantı koptu, bekleniyor… {0}",  // tr
  }},
  {TextKey::VersusOpponentConnectionWait, {
    "Opponent's connection lost, waiting… {0}",  // en
    "상대 연결 끊김, 기다리는 중… {0}",  // ko
    "相手の接続が切れました、待機中… {0}",  // ja
    "對手連線中斷，等待中… {0}",  // zh-hant
    "El rival perdió la conexión, esperando… {0}",  // es
    "Соперник потерял связь, ждём… {0}",  // ru
    "O oponente perdeu a conexão, aguardando… {0}",  // pt-br
    "Gegner hat die Verbindung verloren, warte … {0}",  // de
    "L'adversaire a perdu la connexion, attente… {0}",  // fr
    "对手连接中断，等待中… {0}",  // zh-hans
    "L'avversario ha perso la connessione, attesa… {0}",  // it
    "คู่แข่งหลุดการเชื่อมต่อ กำลังรอ… {0}",  // th
    "Koneksi lawan terputus, menunggu… {0}",  // id
    "Đối thủ mất kết nối, đang chờ… {0}",  // vi
    "प्रतिद्वंद्वी का कनेक्शन टूटा, प्रतीक्षा… {0}",  // hi
    "Rakibin bağlantısı koptu, bekleniyor… {0}",  // tr
  }},
};
// clang-format on

}  // namespace game
