#include "support/name_corpus.h"

#include <unicode/locid.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>
#include <set>
#include <string_view>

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

struct GroupSource {
    const char* name;
    const char* ownLocale;
    // The languages whose names of places, languages and currencies are the
    // group's.
    std::vector<const char*> languages;
    std::vector<PersonNames> people;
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
            "文雄", "國強", "偉",   "明",   "華",   "龍",   "鳳",   "傑",   "榮",   "慧",   "瑩"}}}},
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
           "・"}}},
        {"korean",
         "",
         {"ko"},
         {{{"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한", "오", "서", "신", "권", "황",
            "안", "송", "류", "전", "홍", "고", "문", "양", "손", "배", "백", "허", "유", "남", "심", "노",
            "하", "곽", "성", "차", "주", "우", "구", "민", "진", "나", "지", "엄", "채", "원", "천", "방"},
           {"민준", "서준", "도윤", "예준", "시우", "하준", "주원", "지호", "지후", "준우", "준서", "건우",
            "도현", "현우", "지훈", "우진", "선우", "서진", "민재", "현준", "연우", "유준", "정우", "승우",
            "서연", "서윤", "지우", "서현", "민서", "하은", "하윤", "윤서", "지유", "지민", "채원", "지원",
            "수아", "은서", "다은", "예은", "수빈", "영수", "영호", "영철", "미경", "미숙", "영희", "경희"}}}},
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

}  // namespace

const std::vector<NameGroup>& NameGroups() {
    static const std::vector<NameGroup> groups = [] {
        std::vector<NameGroup> built;
        for (const GroupSource& source : Sources()) {
            std::vector<std::string> names;
            for (const char* language : source.languages) AddPlaceNames(language, names);
            // Each family name with a few given names, spread over them.
            for (const PersonNames& people : source.people)
                for (size_t f = 0; f < people.family.size(); ++f)
                    for (size_t k = 0; k < kGivenPerFamily; ++k) {
                        const std::string family(people.family[f]);
                        const std::string given(people.given[(f * 7 + k * 5) % people.given.size()]);
                        names.push_back(people.familyFirst ? family + people.between + given
                                                           : given + people.between + family);
                    }
            NameGroup group{source.name, source.ownLocale, {}};
            std::set<std::string> seen;
            for (std::string& n : names)
                if (HasHighByte(n) && seen.insert(n).second) group.names.push_back(std::move(n));
            built.push_back(std::move(group));
        }
        return built;
    }();
    return groups;
}

}  // namespace vq::test
