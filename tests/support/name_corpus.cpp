#include "support/name_corpus.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/smpdtfmt.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string_view>
#include <utility>

#include "platform/codepage.h"
#include "support/test_seed.h"

namespace vq::test {
namespace {

// Common family and given names of a script, and how a full name is made of
// them.
struct PersonNames {
    std::vector<std::string_view> family;
    std::vector<std::string_view> given;
    bool familyFirst = true;
    const char* between = "";
};

// The first-level characters of a national character set: its two-byte
// codes from `first` to `last` in `codePage` whose second byte is
// `trailLow` or above, and which of the group's person names go with them.
struct FirstLevelSet {
    CodePage codePage;
    uint16_t first, last;
    uint8_t trailLow;
    size_t people;
    // The codes the names made to read as UTF-8 once exported begin with
    // (0: the first-level ones).
    uint16_t startFirst = 0, startLast = 0;
};

struct GroupSource {
    const char* name;
    const char* ownLocale;
    // The languages whose names of places, languages and currencies are the
    // group's; their numbers spelled out and their dates go to the held-out
    // part.
    std::vector<const char*> languages;
    std::vector<PersonNames> people;
    // Locales of the group's other calendars, whose dates are written too.
    std::vector<const char*> calendars = {};
    std::vector<FirstLevelSet> firstLevel = {};
};

const std::vector<GroupSource>& Sources() {
    static const std::vector<GroupSource> sources = {
        {"chinese",
         "",
         {"zh", "zh_Hant"},
         {{{"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "吴", "周", "徐", "孙", "马",   "朱",   "胡",  "郭", "何",
            "高", "林", "罗", "郑", "梁", "谢", "宋", "唐", "许", "韩", "冯", "邓", "曹",   "彭",   "曾",  "肖", "田",
            "董", "袁", "潘", "于", "蒋", "蔡", "余", "杜", "叶", "程", "苏", "魏", "吕",   "丁",   "任",  "沈", "姚",
            "卢", "姜", "崔", "钟", "谭", "陆", "汪", "范", "金", "石", "廖", "贾", "夏",   "韦",   "方",  "白", "邹",
            "孟", "熊", "秦", "邱", "江", "尹", "薛", "段", "雷", "侯", "龙", "史", "欧阳", "司马", "诸葛"},
           {"伟",   "芳",   "娜",   "秀英", "敏",   "静",   "丽",   "强",   "磊",   "军",   "洋",   "勇",
            "艳",   "杰",   "娟",   "涛",   "明",   "超",   "秀兰", "霞",   "平",   "刚",   "桂英", "华",
            "建华", "建国", "志强", "婷",   "雪",   "慧",   "玉兰", "浩",   "宇",   "欣怡", "子涵", "一诺",
            "雨桐", "俊杰", "博文", "浩然", "子轩", "思远", "晓明", "晓东", "海燕", "红梅", "丹",   "琳",
            "颖",   "鹏",   "飞",   "斌",   "辉",   "波",   "宁",   "凯",   "峰",   "亮",   "健",   "晨",
            "阳",   "欣",   "佳",   "瑶",   "璐",   "倩",   "萍",   "蕾",   "巍",   "唯",   "维",   "蔚"}},
          {{"陳", "林", "黃", "張", "李", "王", "吳", "劉", "蔡", "楊", "許", "鄭", "謝", "洪", "郭", "邱",
            "曾", "廖", "賴", "徐", "周", "葉", "蘇", "莊", "呂", "江", "何", "蕭", "羅", "高", "潘", "簡",
            "朱", "鍾", "游", "彭", "詹", "胡", "施", "沈", "余", "盧", "梁", "趙", "顏", "柯", "翁", "魏"},
           {"志明", "俊傑", "建宏", "家豪", "冠宇", "宗翰", "承翰", "怡君", "雅婷", "淑芬", "美玲", "欣怡",
            "佳穎", "詩涵", "宜蓁", "怡萱", "家瑋", "柏翰", "彥廷", "宇軒", "淑惠", "麗華", "秀英", "嘉玲",
            "文雄", "國強", "偉",   "明",   "華",   "龍",   "鳳",   "傑",   "榮",   "慧",   "瑩"}}},
         {"zh@calendar=chinese", "zh_Hant@calendar=roc"},
         // GB2312 level 1 in GBK; the frequent characters of Big5.
         {{CodePage::Gbk, 0xB0A1, 0xD7F9, 0xA1, 0}, {CodePage::Big5, 0xA440, 0xC67E, 0x40, 1}}},
        {"japanese",
         "",
         {"ja"},
         {{{"佐藤",   "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林",   "加藤", "吉田", "山田",
            "佐々木", "山口", "松本", "井上", "木村", "林",   "斎藤", "清水", "山崎",   "森",   "池田", "橋本",
            "阿部",   "石川", "山下", "中島", "石井", "小川", "前田", "岡田", "長谷川", "藤田", "後藤", "近藤",
            "村上",   "遠藤", "青木", "坂本", "福田", "太田", "西村", "藤井", "金子",   "岡本", "藤原", "中野"},
           {"翔",     "蓮",   "陽翔", "湊",     "大翔",   "悠真",   "樹",     "颯",     "陽向",   "結衣",   "陽菜",
            "さくら", "葵",   "凛",   "芽依",   "結菜",   "莉子",   "美咲",   "大輔",   "健太",   "拓也",   "直樹",
            "翔太",   "誠",   "隆",   "浩",     "博",     "聡",     "恵子",   "裕子",   "久美子", "由美子", "真由美",
            "洋子",   "幸子", "和子", "さとし", "ひろし", "あきら", "たけし", "はなこ", "ゆうこ", "ひなた", "みゆき"}},
          {{"スミス", "ジョンソン", "ブラウン", "ウィルソン", "テイラー", "アンダーソン", "ホワイト", "ハリス",
            "マーティン", "トンプソン", "ガルシア", "ミラー", "デイビス", "ロペス"},
           {"ジョン", "マイケル", "メアリー", "エミリー", "デイビッド", "トーマス", "ジェームズ", "サラ", "アンナ",
            "マリア", "ピーター", "ポール", "クリス", "ケビン", "ロバート", "ジェニファー"},
           false,
           "・"}},
         {"ja@calendar=japanese"},
         // JIS X 0208 level 1 in Shift-JIS. Its lead bytes (88-98) never
         // begin a UTF-8 sequence, so a name of level-1 kanji alone never
         // reads as UTF-8 once exported: those names begin with a kanji of
         // level 2 whose lead byte (E0-EA) does.
         {{CodePage::Windows932, 0x889F, 0x9872, 0x40, 0, 0xE040, 0xEAA4}}},
        {"korean",
         "",
         {"ko"},
         {{{"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신", "권", "황",
            "안", "송", "류", "전", "홍", "고", "문", "양", "손", "배", "백", "허", "유", "남", "심", "노",
            "하", "곽", "성", "차", "주", "우", "구", "민", "진", "나", "지", "엄", "채", "원", "천", "방"},
           {"민준", "서준", "도윤", "예준", "시우", "하준", "주원", "지호", "지후", "준우", "준서", "건우",
            "도현", "현우", "지훈", "우진", "선우", "서진", "민재", "현준", "연우", "유준", "정우", "승우",
            "서연", "서윤", "지우", "서현", "민서", "하은", "하윤", "윤서", "지유", "지민", "채원", "지원",
            "수아", "은서", "다은", "예은", "수빈", "영수", "영호", "영철", "미경", "미숙", "영희", "경희"}}},
         {"ko@calendar=dangi"},
         // The Hangul syllables of KS X 1001 in CP949.
         {{CodePage::Windows949, 0xB0A1, 0xC8FE, 0xA1, 0}}},
        {"latin",
         "",
         {"fr", "de", "es", "pt", "it", "pl", "cs", "sk", "hu", "ro", "hr", "sl",
          "sv", "da", "nb", "fi", "is", "et", "lv", "lt", "ca", "nl", "ga", "sq"},
         {{{"Müller",    "Schäfer",   "Schröder",    "Köhler",     "König",      "Krüger",         "Groß",
            "Weiß",      "Jäger",     "Möller",      "Böhm",       "Dvořák",     "Novák",          "Černý",
            "Horváth",   "Kovács",    "Szabó",       "Tóth",       "Molnár",     "Németh",         "Popescu",
            "Ionescu",   "Kovačević", "Babić",       "Marić",      "Zupančič",   "Potočnik",       "Jönsson",
            "Sørensen",  "Jørgensen", "Guðmundsson", "Sigurðsson", "Mäkinen",    "Mäkelä",         "Hämäläinen",
            "Järvinen",  "Mägi",      "Bērziņš",     "Kalniņš",    "Ozoliņš",    "Stankevičius",   "Žukauskas",
            "García",    "Fernández", "González",    "Rodríguez",  "López",      "Martínez",       "Sánchez",
            "Pérez",     "Gómez",     "Jiménez",     "Hernández",  "Díaz",       "Muñoz",          "Álvarez",
            "Gutiérrez", "Peña",      "Núñez",       "Ibáñez",     "Lefèvre",    "Bézier",         "Gonçalves",
            "Simões",    "Guimarães", "Magalhães",   "Araújo",     "Conceição",  "Wójcik",         "Kowalczyk",
            "Woźniak",   "Kamiński",  "Lewandowski", "Zieliński",  "Szymański",  "Dąbrowski",      "Kozłowski",
            "Jankowski", "Mazur",     "Kwiatkowski", "Krawczyk",   "Piotrowski", "Ó Súilleabháin", "Ó Briain",
            "Hoxha",     "Çela",      "Smith"},
           {"José",       "María",   "François", "Hélène",    "Jürgen",  "Björn",     "Søren",    "Åsa",    "Łukasz",
            "Małgorzata", "Paweł",   "Tomáš",    "Jiří",      "Lukáš",   "Kateřina",  "Ștefan",   "Ionuț",  "Ángel",
            "Jesús",      "Joaquín", "Nicolás",  "Adrián",    "Óscar",   "Rubén",     "Raúl",     "Iñaki",  "Günter",
            "Jörg",       "Bärbel",  "Käthe",    "Sönke",     "Gérard",  "Josée",     "Noël",     "Chloé",  "Zoë",
            "Anaïs",      "Loïc",    "Maëlle",   "Éric",      "Étienne", "Jérôme",    "André",    "René",   "Cécile",
            "Françoise",  "Thérèse", "Amélie",   "Clément",   "Benoît",  "Sébastien", "Léa",      "Inês",   "João",
            "Sebastião",  "Antônio", "Luís",     "Ângela",    "Mônica",  "Vinícius",  "Niccolò",  "Seán",   "Siobhán",
            "Máire",      "Pádraig", "Halldór",  "Sigríður",  "Ólafur",  "Þórunn",    "Jóhanna",  "Zsófia", "Gergő",
            "Dávid",      "Ágnes",   "Bálint",   "Katarzyna", "Michał",  "Wojciech",  "Grzegorz", "Anna",   "Peter"},
           false,
           " "}}},
        {"greek",
         "",
         {"el"},
         {{{"Παπαδόπουλος",  "Βλάχος",      "Αγγελόπουλος", "Νικολάου",     "Γεωργίου",
            "Παπαδημητρίου", "Οικονόμου",   "Ιωάννου",      "Κωνσταντίνου", "Δημητρίου",
            "Παπαγεωργίου",  "Μακρής",      "Αθανασίου",    "Καραγιάννης",  "Χριστοδούλου",
            "Πετρόπουλος",   "Σπυρόπουλος", "Ζαχαρίου",     "Μιχαηλίδης",   "Αντωνίου"},
           {"Γιώργος",    "Γιάννης",   "Κώστας",   "Δημήτρης",  "Νίκος",     "Παναγιώτης", "Βασίλης",
            "Χρήστος",    "Αθανάσιος", "Μιχάλης",  "Σπύρος",    "Ευάγγελος", "Μαρία",      "Ελένη",
            "Αικατερίνη", "Βασιλική",  "Σοφία",    "Αγγελική",  "Γεωργία",   "Δήμητρα",    "Κωνσταντίνα",
            "Παρασκευή",  "Ιωάννα",    "Χριστίνα", "Αναστασία", "Ζωή",       "Ειρήνη"},
           false,
           " "}}},
        {"cyrillic",
         "",
         {"ru", "uk", "bg", "sr", "mk", "be", "kk"},
         {{{"Иванов",    "Смирнов",   "Кузнецов", "Попов",     "Васильев", "Петров",   "Соколов",  "Михайлов",
            "Новиков",   "Фёдоров",   "Морозов",  "Волков",    "Алексеев", "Лебедев",  "Семёнов",  "Егоров",
            "Павлов",    "Козлов",    "Степанов", "Николаев",  "Орлов",    "Андреев",  "Макаров",  "Никитин",
            "Захаров",   "Зайцев",    "Соловьёв", "Борисов",   "Яковлев",  "Романов",  "Шевченко", "Бондаренко",
            "Коваленко", "Бойко",     "Ткаченко", "Кравченко", "Олійник",  "Петренко", "Іваненко", "Мельник",
            "Петровић",  "Јовановић", "Николић",  "Марковић",  "Ђорђевић", "Иванова",  "Смирнова", "Кузнецова"},
           {"Александр", "Сергей", "Дмитрий", "Андрей",    "Алексей",  "Максим", "Евгений",   "Иван",
            "Михаил",    "Артём",  "Никита",  "Владимир",  "Ольга",    "Елена",  "Татьяна",   "Наталья",
            "Ирина",     "Анна",   "Мария",   "Екатерина", "Светлана", "Юлия",   "Анастасия", "Дарья",
            "Олександр", "Сергій", "Андрій",  "Дмитро",    "Юрій",     "Оксана", "Наталія",   "Ганна",
            "Богдан",    "Тарас",  "Георги",  "Стоян",     "Драган",   "Милош",  "Јован",     "Љубица"},
           false,
           " "}}},
        {"thai",
         "th_TH.UTF-8",
         {"th"},
         {{{"สมบูรณ์", "ศรีสุข", "แสงทอง", "วงศ์สวัสดิ์", "จันทร์เพ็ญ", "รุ่งเรือง", "บุญมา", "ทองดี", "สุขใจ", "ใจดี", "พงษ์พานิช",
            "ศรีวงศ์", "กิตติศักดิ์", "ธนากร"},
           {"สมชาย", "สมศักดิ์", "สมพร", "ประเสริฐ", "วิชัย", "สุรชัย", "ณัฐพล", "ธนพล", "กิตติพงษ์", "อนุชา", "สุดารัตน์", "วันเพ็ญ",
            "มาลี", "นภา", "กาญจนา", "พิมพ์ชนก", "ปิยะนุช", "ศิริพร", "อรุณี"},
           false,
           " "}}},
        {"vietnamese",
         "vi_VN.UTF-8",
         {"vi"},
         {{{"Nguyễn", "Trần", "Lê", "Phạm", "Hoàng", "Huỳnh", "Phan", "Vũ", "Võ", "Đặng", "Bùi", "Đỗ", "Hồ", "Ngô",
            "Dương", "Lý"},
           {"Văn An", "Thị Anh", "Bảo",    "Châu", "Dũng",  "Hùng",     "Hương",   "Thị Lan", "Linh",
            "Mai",    "Nam",     "Phương", "Quân", "Quang", "Sơn",      "Thảo",    "Trang",   "Tuấn",
            "Việt",   "Yến",     "Ý Nhi",  "Hà",   "Hải",   "Hằng",     "Hiếu",    "Khánh",   "Long",
            "Lộc",    "Nhung",   "Thủy",   "Tâm",  "Tú",    "Đức Minh", "Ngọc Ánh"},
           true,
           " "}}},
        {"turkish",
         "tr_TR.UTF-8",
         {"tr"},
         {{{"Yılmaz",  "Kaya",   "Demir", "Şahin",   "Çelik", "Yıldız", "Yıldırım", "Öztürk", "Aydın",
            "Özdemir", "Arslan", "Doğan", "Kılıç",   "Aslan", "Çetin",  "Kara",     "Koç",    "Kurt",
            "Özkan",   "Şimşek", "Polat", "Korkmaz", "Özcan", "Çakır",  "Erdoğan",  "Güneş"},
           {"Mehmet", "Mustafa", "Ahmet",  "Ali",     "Hüseyin", "Hasan",    "İbrahim", "İsmail", "Osman",
            "Yusuf",  "Murat",   "Ömer",   "Ramazan", "Halil",   "Süleyman", "Fatma",   "Ayşe",   "Emine",
            "Hatice", "Zeynep",  "Elif",   "Meryem",  "Şerife",  "Zehra",    "Hülya",   "Gülşen", "Özlem",
            "Çağla",  "Büşra",   "Gökhan", "Tuğba",   "Şükrü",   "Ümit",     "Ünal"},
           false,
           " "}}},
    };
    return sources;
}

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

template <typename Fill>
std::string Name(Fill fill) {
    UChar buffer[256];
    UErrorCode error = U_ZERO_ERROR;
    const int32_t n = fill(buffer, 256, &error);
    if (U_FAILURE(error) || error == U_USING_DEFAULT_WARNING || n <= 0 || n >= 256) return {};
    return Utf8(icu::UnicodeString(buffer, n));
}

constexpr size_t kGivenPerFamily = 4;

bool HasHighByte(std::string_view s) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// The names of places, languages, scripts, currencies and time-zone cities
// in `language`.
void AddPlaceNames(const char* language, std::vector<std::string>& out) {
    for (const char* const* c = uloc_getISOCountries(); *c; ++c) {
        const std::string id = std::string("und_") + *c;
        out.push_back(Name(
            [&](UChar* b, int32_t n, UErrorCode* e) { return uloc_getDisplayCountry(id.c_str(), language, b, n, e); }));
    }
    for (const char* const* l = uloc_getISOLanguages(); *l; ++l)
        out.push_back(
            Name([&](UChar* b, int32_t n, UErrorCode* e) { return uloc_getDisplayLanguage(*l, language, b, n, e); }));
    for (int code = 0; code < USCRIPT_CODE_LIMIT; ++code) {
        const char* shortName = uscript_getShortName(static_cast<UScriptCode>(code));
        if (!shortName) continue;
        const std::string id = std::string("und_") + shortName;
        out.push_back(Name(
            [&](UChar* b, int32_t n, UErrorCode* e) { return uloc_getDisplayScript(id.c_str(), language, b, n, e); }));
    }
    UErrorCode error = U_ZERO_ERROR;
    UEnumeration* currencies = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &error);
    for (const char* code = nullptr; U_SUCCESS(error) && (code = uenum_next(currencies, nullptr, &error));) {
        UChar iso[4];
        for (int k = 0; k < 4; ++k) iso[k] = static_cast<UChar>(code[k]);
        UBool isChoice = false;
        int32_t length = 0;
        UErrorCode nameError = U_ZERO_ERROR;
        const UChar* name = ucurr_getName(iso, language, UCURR_LONG_NAME, &isChoice, &length, &nameError);
        if (U_SUCCESS(nameError) && nameError != U_USING_DEFAULT_WARNING && name)
            out.push_back(Utf8(icu::UnicodeString(name, length)));
    }
    uenum_close(currencies);
    error = U_ZERO_ERROR;
    std::unique_ptr<icu::TimeZoneNames> zones(icu::TimeZoneNames::createInstance(icu::Locale(language), error));
    std::unique_ptr<icu::StringEnumeration> ids(icu::TimeZone::createEnumeration(error));
    if (U_FAILURE(error)) return;
    for (const icu::UnicodeString* id = nullptr; (id = ids->snext(error)) && U_SUCCESS(error);) {
        icu::UnicodeString city;
        zones->getExemplarLocationName(*id, city);
        out.push_back(Utf8(city));
    }
}

// The held-out part: text of other sources than the tuning part's, made at
// test time from the ICU the program links, with fixed counts, the names of
// first-level characters drawn at the test seed (kSeed unless VQ_TEST_SEED
// says otherwise), so every run at one seed makes the same names.
constexpr int32_t kSpelledNumbers = 2000;  // 1 to this, spelled out
constexpr int kDates = 1000;               // days written, kDayStep apart
constexpr int kDayStep = 5;
constexpr UDate kFirstDay = 788918400000.0;  // 1995-01-01, in ms since 1970
constexpr UDate kDay = 86400000.0;
constexpr size_t kRandomNames = 3000;  // of each kind per national set
constexpr uint32_t kSeed = 20240305;

// A text as a person types it: without the invisible format characters
// (soft hyphens, zero-width spaces) ICU puts in for line breaking.
std::string Typed(const icu::UnicodeString& s) {
    icu::UnicodeString typed;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        if (u_charType(c) != U_FORMAT_CHAR) typed.append(c);
    }
    return Utf8(typed);
}

// The numbers from 1 up spelled out in `language`.
// Source: ICU's rule-based number format with its spellout rules (ICU data,
// Unicode License v3).
void AddSpelledNumbers(const char* language, std::vector<std::string>& out) {
    UErrorCode error = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat spellout(icu::URBNF_SPELLOUT, icu::Locale(language), error);
    if (U_FAILURE(error)) return;
    for (int32_t n = 1; n <= kSpelledNumbers; ++n) {
        icu::UnicodeString text;
        out.push_back(Typed(spellout.format(n, text)));
    }
}

// Dates written in `locale` (its calendar, if it names one), full and long,
// across the years from kFirstDay, and the names of its months, weekdays and
// eras.
// Source: ICU's date format and date format symbols (ICU data, Unicode
// License v3).
void AddDates(const char* locale, std::vector<std::string>& out) {
    for (const icu::DateFormat::EStyle style : {icu::DateFormat::kFull, icu::DateFormat::kLong}) {
        std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(style, icu::Locale(locale)));
        if (!format) continue;
        format->setTimeZone(*icu::TimeZone::getGMT());
        for (int day = 0; day < kDates; ++day) {
            icu::UnicodeString text;
            out.push_back(Typed(format->format(kFirstDay + day * kDayStep * kDay, text)));
        }
    }
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kFull, icu::Locale(locale)));
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    if (!simple) return;
    const icu::DateFormatSymbols& symbols = *simple->getDateFormatSymbols();
    const auto add = [&](const icu::UnicodeString* names, int32_t count) {
        for (int32_t k = 0; k < count; ++k) out.push_back(Typed(names[k]));
    };
    int32_t count = 0;
    for (const auto context : {icu::DateFormatSymbols::FORMAT, icu::DateFormatSymbols::STANDALONE})
        for (const auto width : {icu::DateFormatSymbols::WIDE, icu::DateFormatSymbols::ABBREVIATED}) {
            const icu::UnicodeString* names = symbols.getMonths(count, context, width);
            add(names, count);
            names = symbols.getWeekdays(count, context, width);
            add(names, count);
        }
    const icu::UnicodeString* eras = symbols.getEraNames(count);
    add(eras, count);
    eras = symbols.getEras(count);
    add(eras, count);
}

// The characters of `codePage` whose two-byte codes run from `first` to
// `last` with a second byte of `trailLow` or above, each once, as UTF-8:
// codes that are no character, or a private-use one, are passed over.
std::vector<std::string> CharactersOf(CodePage codePage, uint16_t first, uint16_t last, uint8_t trailLow) {
    std::vector<std::string> chars;
    std::set<std::string> seen;
    std::string text;
    for (uint32_t code = first; code <= last; ++code) {
        if ((code & 0xFF) < trailLow) continue;
        const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
        if (!DecodeWholeBytes(std::string_view(bytes, 2), codePage, text)) continue;
        const std::u16string u = Utf8ToUtf16(text);
        if (u.size() == 1 && u[0] >= 0x80 && !(u[0] >= 0xE000 && u[0] <= 0xF8FF) && seen.insert(text).second)
            chars.push_back(text);
    }
    return chars;
}

// How far a UTF-8 reading of bytes has come: how many continuation bytes
// the character under way still needs, and the range the next must fall in.
struct Utf8Scan {
    int need = 0;
    uint8_t low = 0x80, high = 0xBF;
    // False when the byte cannot stand here in UTF-8.
    bool Take(uint8_t b) {
        if (need > 0) {
            if (b < low || b > high) return false;
            --need;
            low = 0x80;
            high = 0xBF;
            return true;
        }
        if (b < 0x80) return true;
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            low = b == 0xE0 ? 0xA0 : 0x80;   // no overlong form
            high = b == 0xED ? 0x9F : 0xBF;  // no surrogate
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        return true;
    }
    bool Take(std::string_view bytes) {
        for (const char b : bytes)
            if (!Take(static_cast<uint8_t>(b))) return false;
        return true;
    }
    int Key() const { return need << 16 | low << 8 | high; }
};

// Characters drawn one after another so that the name's bytes in a code page
// stay UTF-8: at each step one of those that can follow, each as likely.
class Utf8Walk {
public:
    Utf8Walk(const std::vector<std::string>& chars, CodePage codePage) : chars_(chars) {
        for (const std::string& c : chars) bytes_.push_back(EncodeText(c, codePage));
    }
    // The character to take after `scan` (moved on past it), or null when
    // none can follow.
    const std::string* Step(Utf8Scan& scan, std::mt19937& random) {
        auto [at, added] = next_.try_emplace(scan.Key());
        if (added)
            for (size_t k = 0; k < bytes_.size(); ++k) {
                Utf8Scan after = scan;
                if (after.Take(bytes_[k])) at->second.emplace_back(k, after);
            }
        if (at->second.empty()) return nullptr;
        const auto& [k, after] = at->second[random() % at->second.size()];
        scan = after;
        return &chars_[k];
    }

private:
    const std::vector<std::string>& chars_;
    std::vector<std::string> bytes_;
    std::map<int, std::vector<std::pair<size_t, Utf8Scan>>> next_;
};

// Names of a national set's first-level characters: a family name of the
// group's list with one or two characters, and words of two to four. First
// drawn at random, as a person might write any of them; then drawn among
// those whose bytes in the set's code page are also UTF-8, which a random
// draw meets too seldom to measure the program's exports by (under one in a
// hundred two-character words of CP949, one in a thousand of Big5).
// Source: the characters are the set's first-level codes decoded by ICU's
// converters (ICU data, Unicode License v3); the family names are the
// group's lists above; the draws are made here.
void AddFirstLevelNames(const FirstLevelSet& set, const PersonNames& people, std::mt19937& random,
                        std::vector<std::string>& out) {
    const std::vector<std::string> chars = CharactersOf(set.codePage, set.first, set.last, set.trailLow);
    const std::vector<std::string> starts =
        set.startFirst ? CharactersOf(set.codePage, set.startFirst, set.startLast, set.trailLow) : chars;
    std::vector<std::string> family;
    for (const std::string_view f : people.family)
        if (CanEncode(f, set.codePage)) family.emplace_back(f);
    const auto pick = [&](const std::vector<std::string>& from) -> const std::string& {
        return from[random() % from.size()];
    };
    for (size_t k = 0; k < kRandomNames; ++k) {
        std::string name = pick(family);
        for (size_t n = 1 + random() % 2; n > 0; --n) name += pick(chars);
        out.push_back(std::move(name));
    }
    for (size_t k = 0; k < kRandomNames; ++k) {
        std::string word;
        for (size_t n = 2 + random() % 3; n > 0; --n) word += pick(chars);
        out.push_back(std::move(word));
    }

    Utf8Walk walk(chars, set.codePage);
    Utf8Walk startWalk(starts, set.codePage);
    // The family names that can begin such a name, and where each leaves the
    // UTF-8 reading.
    std::vector<std::pair<const std::string*, Utf8Scan>> openers;
    for (const std::string& f : family) {
        Utf8Scan scan;
        if (scan.Take(EncodeText(f, set.codePage))) openers.emplace_back(&f, scan);
    }
    // Draws `length` characters after `scan`; false when the name cannot end
    // there as UTF-8.
    const auto walkOn = [&](std::string& name, Utf8Scan scan, size_t length) {
        for (size_t n = 0; n < length; ++n) {
            const std::string* c = (name.empty() ? startWalk : walk).Step(scan, random);
            if (!c) return false;
            name += *c;
        }
        return scan.need == 0;
    };
    constexpr size_t kTries = 100;
    for (size_t made = 0, tries = 0; !openers.empty() && made < kRandomNames && tries < kTries * kRandomNames;
         ++tries) {
        const auto& [f, scan] = openers[random() % openers.size()];
        std::string name = *f;
        if (!walkOn(name, scan, 1 + random() % 2)) continue;
        out.push_back(std::move(name));
        ++made;
    }
    for (size_t made = 0, tries = 0; made < kRandomNames && tries < kTries * kRandomNames; ++tries) {
        std::string word;
        if (!walkOn(word, Utf8Scan{}, 2 + random() % 3)) continue;
        out.push_back(std::move(word));
        ++made;
    }
}

// Each family name of `people` with a few given names, spread over them.
void AddPersonNames(const PersonNames& people, std::vector<std::string>& out) {
    for (size_t f = 0; f < people.family.size(); ++f)
        for (size_t k = 0; k < kGivenPerFamily; ++k) {
            const std::string family(people.family[f]);
            const std::string given(people.given[(f * 7 + k * 5) % people.given.size()]);
            out.push_back(people.familyFirst ? family + people.between + given : given + people.between + family);
        }
}

}  // namespace

const std::vector<NameGroup>& NameGroups() {
    static const std::vector<NameGroup> groups = [] {
        std::vector<NameGroup> built;
        for (const GroupSource& source : Sources()) {
            std::vector<std::string> names;
            for (const char* language : source.languages) AddPlaceNames(language, names);
            for (const PersonNames& people : source.people) AddPersonNames(people, names);
            NameGroup group{source.name, source.ownLocale, {}, {}};
            std::set<std::string> seen;
            for (std::string& n : names)
                if (HasHighByte(n) && seen.insert(n).second) group.names.push_back(std::move(n));

            std::vector<std::string> heldOut;
            for (const char* language : source.languages) AddSpelledNumbers(language, heldOut);
            for (const char* language : source.languages) AddDates(language, heldOut);
            for (const char* calendar : source.calendars) AddDates(calendar, heldOut);
            std::mt19937 random(TestSeed(kSeed));
            for (const FirstLevelSet& set : source.firstLevel)
                AddFirstLevelNames(set, source.people[set.people], random, heldOut);
            // A name of both sources stays in the tuning part alone.
            for (std::string& n : heldOut)
                if (HasHighByte(n) && seen.insert(n).second) group.heldOut.push_back(std::move(n));
            built.push_back(std::move(group));
        }
        return built;
    }();
    return groups;
}

const std::vector<std::string>& PlainNames() {
    static const std::vector<std::string> plain = [] {
        std::vector<std::string> names;
        AddPlaceNames("en", names);
        for (const GroupSource& source : Sources())
            for (const PersonNames& people : source.people) AddPersonNames(people, names);
        std::vector<std::string> kept;
        std::set<std::string> seen;
        for (std::string& n : names)
            if (!n.empty() && !HasHighByte(n) && seen.insert(n).second) kept.push_back(std::move(n));
        return kept;
    }();
    return plain;
}

}  // namespace vq::test
