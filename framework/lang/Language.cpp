/*
 * Looks up game words by id in the current language, picks that language at start, and finds
 * assets by trying the language folder, the default folder and then the plain path.
 * InitPreCompileLanguage sets the carried languages, lets InitLanguage choose one, and refills the
 * dictionary from the two word tables; a lookup that finds the dictionary empty fills it too.
 * Lookup formats a word, filters it and hands texts that start with "$$" to ExpandEmbedded, which
 * comes back into Lookup through NeedParseMatch for each valid reference. The static functions
 * reach the current language through the thread's `instance`, so the component must be awake on
 * the thread that uses them.
 */
#include "framework/lang/Language.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/device/PlayerPrefs.h"
#include "framework/FrameworkHooks.h"
#include "framework/log/MDebug.h"
#include "protocol/proto/shared_records.pb.h"

namespace GameBase::Language {

namespace {

// "$$" references nest; a chain this deep is a table fault even without a cycle.
constexpr size_t MaxEmbedDepth = 16;

// The name set through SystemLanguage(name) on this thread; empty means not set, and the locale is
// read instead.
thread_local std::string t_systemLanguage;

// Erases in place and searches on from the cut. `what` must not be empty: an empty text is found
// at every position and the loop would not end.
void RemoveAll(std::string& text, std::string_view what) {
    size_t pos = 0;
    while ((pos = text.find(what, pos)) != std::string::npos) text.erase(pos, what.size());
}

// The views point into `text`, which must outlive them. Blank lines are dropped, so positions in
// the result count kept lines only.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // Lines end in CR LF; a table saved with bare LF ends is read the same way rather than as one line.
    std::vector<std::string_view> lines;
    size_t start = 0;
    // A text without a final line break ends with `start` at size + 1, which stops the loop; `<=`
    // allows one last empty piece, which is dropped below.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Turns the two characters backslash and n into one line break, since a table row cannot hold a
// real one. Other backslashes, including one at the very end, are kept.
std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Spaces and tabs around the number are allowed, anything else is not: " 12 " gives 12, while
// "12a", "-1", a blank field or a value above 4294967295 gives nullopt.
std::optional<uint32_t> ParseId(std::string_view field) {
    size_t first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    field = field.substr(first, field.find_last_not_of(" \t") - first + 1);
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Names outside this list, the empty one included, fall to English.
ELanguageType FromSystemLanguage(std::string_view name) {
    if (name == "Chinese" || name == "ChineseSimplified")
        return ELanguageType::zh_cn;
    if (name == "ChineseTraditional")
        return ELanguageType::zh_tw;
    if (name == "Japanese")
        return ELanguageType::ja_jp;
    if (name == "Korean")
        return ELanguageType::ko_kr;
    if (name == "Thai")
        return ELanguageType::th_th;
    if (name == "Vietnamese")
        return ELanguageType::vi_vn;
    return ELanguageType::en_us;
}

// The replacement of one "$<digits>$" reference: the word of that id, itself VIP-filtered and expanded;
// `evaluating` holds the words being expanded, outermost first.
std::string NeedParseMatch(std::string_view number, uint32_t ownerId,
                           const std::vector<uint32_t>& evaluating) {
    // Ten digits can reach 9999999999, beyond 32 bits, so the number is read wide and checked
    // before it is narrowed. The parse result needs no check because ExpandEmbedded passes one to
    // ten digits.
    uint64_t wide = 0;
    std::from_chars(number.data(), number.data() + number.size(), wide);
    if (wide > UINT32_MAX) {
        MDebug::LogError("word " + std::to_string(ownerId) + " refers to the id " + std::string(number) +
                         ", which is out of range");
        return "";
    }
    uint32_t ref = static_cast<uint32_t>(wide);
    if (std::find(evaluating.begin(), evaluating.end(), ref) != evaluating.end()) {
        MDebug::LogError("word " + std::to_string(ownerId) + " refers back to word " + std::to_string(ref) +
                         " through \"$$\"; the reference is left empty");
        return "";
    }
    // `evaluating` already counts the word that holds the reference, so 16 words may be open at
    // once and a reference from the sixteenth is refused.
    if (evaluating.size() >= MaxEmbedDepth) {
        MDebug::LogError("word " + std::to_string(ownerId) + " nests \"$$\" references too deeply");
        return "";
    }
    // Goes back through Lookup without values, so placeholders such as "{0}" in the referenced
    // word stay as written. An unknown id puts the "can not find id" text into the outer word.
    return Language::GetLanguageById(ref);
}

// Both word tables, each on its own: a malformed line refuses the rest of its table (logged) and the other
// table still loads, so one bad file does not take every word away.
void ParseWordTables(Language& language) {
    // A missing table makes ParseCSVString return false, which is accepted silently here; only
    // exceptions are logged.
    for (const char* table : {Language::WordsPath, Language::UIWordsPath}) {
        try {
            language.ParseCSVString(table);
        } catch (const std::exception& e) {
            MDebug::LogError(std::string("word table refused: ") + e.what());
        }
    }
}

}  // namespace

thread_local Language* Language::instance = nullptr;
const Language::MatchEvaluator Language::_matchEvaluator = NeedParseMatch;

void Language::Awake() {
    Engine::ClaimSingleton(instance, this, "Language must be singleton");
}

void Language::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// --- loading ---

// Every language-aware load ends here. The built-in resources serve today; the bundle manager takes over this
// one function when it exists.
std::optional<Engine::ResourceProvider::Asset> Language::FetchAsset(std::string_view path) {
    return Engine::Resources::Get().Find(path);
}

std::string Language::GetI18nPath(std::string_view path) {
    ELanguageType lang = instance ? instance->_currentLanguage : ELanguageType::none;
    return "i18n_" + LanguageTypeName(lang) + "/" + std::string(path);
}

std::string Language::GetI18nPathDefault(std::string_view path) {
    return "i18n_default/" + std::string(path);
}

std::optional<Engine::ResourceProvider::Asset> Language::Load(std::string_view path) {
    if (auto a = FetchAsset(GetI18nPath(path)))
        return a;
    if (auto a = FetchAsset(GetI18nPathDefault(path)))
        return a;
    // Assets that no edition replaces sit at their plain path in the content pack.
    return FetchAsset(path);
}

// Thread-local, so it has to be installed on each thread that should load through it.
thread_local std::function<std::optional<Engine::ResourceProvider::Asset>(std::string_view)>
    Language::loadTextAsset;

// The comparison is exact and includes the dot: ".csv" matches, "csv" and ".CSV" do not.
bool Language::IsTextAsset(std::string_view extension) {
    for (std::string_view text : {".csv", ".txt", ".lua", ".xml", ".json", ".bytes"})
        if (extension == text)
            return true;
    return false;
}

std::optional<std::string> Language::FetchTextAsset(std::string_view path) {
    // Once the hook is set its answer is final: a miss there does not fall back to the built-in
    // resources.
    if (loadTextAsset) {
        if (auto a = loadTextAsset(path))
            return std::move(a->bytes);
        return std::nullopt;
    }
    // As the bundle manager treats a built-in resource: one of another kind is not the text asked for.
    std::optional<Engine::ResourceProvider::Asset> a = FetchAsset(path);
    if (!a || !IsTextAsset(a->extension))
        return std::nullopt;
    return std::move(a->bytes);
}

std::optional<std::string> Language::LoadTextAsset(std::string_view path,
                                                   std::optional<std::string_view> defaultPath) {
    if (auto text = FetchTextAsset(GetI18nPath(path)))
        return text;
    if (auto text = FetchTextAsset(GetI18nPathDefault(path)))
        return text;
    if (auto text = FetchTextAsset(path))
        return text;
    // `defaultPath` stands in for a missing `path`, and is not looked up in the current language's
    // folder.
    if (defaultPath) {
        if (auto text = FetchTextAsset(GetI18nPathDefault(*defaultPath)))
            return text;
        if (auto text = FetchTextAsset(*defaultPath))
            return text;
    }
    return std::nullopt;
}

// --- word tables ---

bool Language::ParseCSVString(std::string_view csvPath) {
    std::optional<std::string> text = TryLoadAsset(csvPath);
    if (!text)
        return false;
    std::vector<std::string_view> lines = SplitLines(*text);
    if (lines.size() < 2)
        return true;
    // The enum's number is the column index, with the id in column 0, so the order of the table's
    // columns and the enum values must agree.
    const size_t column = static_cast<size_t>(_currentLanguage);
    // The last column's text may hold commas of its own (the English texts do): it runs to the line's end.
    const size_t columns = static_cast<size_t>(std::count(lines[0].begin(), lines[0].end(), ',')) + 1;
    for (size_t row = 1; row < lines.size(); ++row) {
        std::vector<std::string_view> fields;
        std::string_view line = lines[row];
        size_t start = 0;
        while (true) {
            // Splitting stops at the header's column count. With three columns, "7,a,b,c" gives
            // "7", "a" and "b,c". A shorter row gives fewer fields and is refused below only if
            // the current language's column is missing.
            size_t comma = fields.size() + 1 < columns ? line.find(',', start) : std::string_view::npos;
            fields.push_back(
                line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos)
                break;
            start = comma + 1;
        }
        auto where = [&] { return std::string(csvPath) + " line " + std::to_string(row + 1); };
        std::optional<uint32_t> id = ParseId(fields[0]);
        if (!id)
            throw std::runtime_error(where() + ": the id \"" + std::string(fields[0]) + "\" is not a number");
        if (fields.size() <= column)
            throw std::runtime_error(where() + ": no column for " + LanguageTypeName(_currentLanguage));
        // Both tables share one dictionary, so an id may occur once across the two. Loading a
        // table again without Clear() throws at its first repeated id.
        if (!_languageDic.emplace(*id, Unescape(fields[column])).second)
            throw std::runtime_error(where() + ": the id " + std::to_string(*id) + " is already present");
    }
    return true;
}

// Emptiness is the only sign that nothing is loaded, so while the tables yield no words each
// lookup tries them again.
void Language::FillIfEmpty() {
    if (_languageDic.empty())
        ParseWordTables(*this);
}

std::string Language::GetLanguageByIdArgs(uint32_t id, std::span<const Zel::FormatArg> values, bool format) {
    if (id == 0 || !instance)
        return "";
    return instance->Lookup(id, values, format);
}

// The order matters: values go in first, so the VIP filter also covers them, and the "$$" head is
// tested on the filtered text. Referenced words are filtered by their own pass through here.
std::string Language::Lookup(uint32_t id, std::span<const Zel::FormatArg> values, bool format) {
    FillIfEmpty();
    std::string result;
    auto it = _languageDic.find(id);
    if (it == _languageDic.end()) {
        // Without values the text is not run through Format, so "{{" and "{0}" stay as they are.
        result = "can not find id:" + std::to_string(id) + " from language dic";
    } else if (format && !values.empty()) {
        try {
            result = Zel::Format(it->second, values);
        } catch (const Zel::FormatError& e) {
            MDebug::LogError("word " + std::to_string(id) + " cannot be formatted: " + e.what());
            result = it->second;
        }
    } else {
        result = it->second;
    }
    // Without a player state the edition's default (VIP shown) holds.
    if (!FrameworkHooks::ShowVip()) {
        RemoveAll(result, "VIP");
        RemoveAll(result, "vip");
    }
    if (result.starts_with(NEED_PARSE_STR_HEAD))
        return ExpandEmbedded(std::string_view(result).substr(2), id);
    return result;
}

// Replaces every "$<digits>$" (one to ten digits) by the word of that id. A reference back to a word that is
// being expanded, or a chain deeper than MaxEmbedDepth, is a table fault: it is logged and left empty.
std::string Language::ExpandEmbedded(std::string_view text, uint32_t ownerId) {
    // Marks this word as open for the cycle and depth checks in NeedParseMatch. The guard below
    // removes it on every exit, exceptions included; a leftover id would make later references to
    // this word look like cycles.
    m_evaluating.push_back(ownerId);
    struct PopOnExit {
        std::vector<uint32_t>& ids;
        ~PopOnExit() { ids.pop_back(); }
    } pop{m_evaluating};
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        // Counts up to eleven digits, one more than allowed, so that an overlong number is
        // recognised without scanning all of it.
        size_t j = i + 1;
        while (j < text.size() && j - i - 1 < 11 && text[j] >= '0' && text[j] <= '9') ++j;
        size_t digits = j - i - 1;
        // Not a reference: only this character is copied and the scan resumes at the next, so a
        // "$" that failed to close one can open another. In "$x$3$" the first "$" and the "x" are
        // copied and "$3$" is replaced.
        if (digits < 1 || digits > 10 || j >= text.size() || text[j] != '$') {
            out += text[i++];
            continue;
        }
        std::string_view number = text.substr(i + 1, digits);
        i = j + 1;
        // The replacement goes straight to the output and is not scanned again. If word 12 is
        // "gold", "Take $12$ now" becomes "Take gold now".
        out += _matchEvaluator(number, ownerId, m_evaluating);
    }
    return out;
}

// Each name is written in its own language for display; values not listed give an empty string.
std::string Language::GetLanguageName(ELanguageType type) {
    switch (type) {
        case ELanguageType::zh_cn:
            return "简体中文";
        case ELanguageType::zh_tw:
            return "繁體臺灣";
        case ELanguageType::en_us:
            return "English";
        case ELanguageType::th_th:
            return "ภาษาไทย";
        case ELanguageType::vi_vn:
            return "tiếng việt";
        case ELanguageType::ja_jp:
            return "日本語";
        case ELanguageType::ko_kr:
            return "한국어";
        case ELanguageType::zh_hk:
            return "繁體香港";
        default:
            return "";
    }
}

// --- multi-language server texts ---

std::string Language::GetLanguageFromI18N(const Zel::Protocol::LString& lString) {
    return GetLanguageFromI18N(lString.str(), lString.type());
}

std::string Language::GetLanguageFromI18N(std::string_view str, uint32_t type) {
    // Other types carry plain text, which is returned untouched.
    if (type != 0 && type != 1)
        return std::string(str);
    ELanguageType lang = instance ? instance->_currentLanguage : ELanguageType::none;
    // Parsed without exceptions: type 1 is usually plain text, and a throw per such text costs the unwinder's
    // tables in every process that shows one.
    const nlohmann::json doc = nlohmann::json::parse(str, nullptr, /*allow_exceptions=*/false);
    // A string value is returned as it is, any other value as its JSON text, so 5 gives "5".
    // `fault` stays in use only when no value was found.
    const char* fault = nullptr;
    if (doc.is_discarded())
        fault = "not JSON";
    else if (!doc.is_object())
        fault = "not a JSON object";
    else if (auto value = doc.find(LanguageTypeName(lang)); value == doc.end())
        fault = "no such key";
    else
        return value->is_string() ? value->get<std::string>() : value->dump();
    // For type 1 all the faults above mean ordinary text, even when it happens to parse, such as
    // "12".
    if (type == 1)
        return std::string(str);
    throw std::runtime_error("multi-language text without a " + LanguageTypeName(lang) + " text: " + fault);
}

// --- languages ---

void Language::SystemLanguage(std::string name) {
    t_systemLanguage = std::move(name);
}

// A name that was set wins over LANG; setting an empty name brings the locale back.
std::string Language::SystemLanguage() {
    if (!t_systemLanguage.empty())
        return t_systemLanguage;
    const char* env = std::getenv("LANG");
    std::string_view locale = env ? env : "";
    // Must come before the plain "zh" test, which would also match "zh_TW" and report simplified
    // Chinese.
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK"))
        return "ChineseTraditional";
    if (locale.starts_with("zh"))
        return "ChineseSimplified";
    if (locale.starts_with("ja"))
        return "Japanese";
    if (locale.starts_with("ko"))
        return "Korean";
    if (locale.starts_with("th"))
        return "Thai";
    if (locale.starts_with("vi"))
        return "Vietnamese";
    return "English";
}

// Chooses in order: the sole carried language, the player's stored choice if it is carried, the
// edition's default, the system language. It assigns the field directly, so nothing is stored and
// the game is not reloaded.
void Language::InitLanguage() {
    int32_t stored = Engine::PlayerPrefs::GetInt(CURRENT_LANGUAGE_KEY, 0);
    const auto& carried = _preCompileLanguageTypeList;
    if (carried.size() == 1) {
        _currentLanguage = carried.front();
    } else if (stored != 0 && std::find(carried.begin(), carried.end(), static_cast<ELanguageType>(stored)) !=
                                  carried.end()) {
        _currentLanguage = static_cast<ELanguageType>(stored);
    } else if (_preCompileLanguageTypeDefault != ELanguageType::none) {
        _currentLanguage = _preCompileLanguageTypeDefault;
    } else {
        _currentLanguage = FromSystemLanguage(SystemLanguage());
    }
}

void Language::InitPreCompileLanguage(std::string_view value) {
    _preCompileLanguageTypeList.clear();
    if (!FrameworkHooks::parseNumbers)
        throw std::logic_error(
            "the edition's language flag cannot be read: no table number reader is installed");
    std::vector<uint32_t> numbers = FrameworkHooks::parseNumbers(value, "_");
    if (numbers.empty())
        throw std::invalid_argument("the edition's language flag \"" + std::string(value) +
                                    "\" names no language");
    // The first number is only the default and is not added to the carried list. "2_1_3" has
    // default 2 and carries 1 and 3; "1_3" carries just 3, so InitLanguage picks 3 despite the
    // default.
    _preCompileLanguageTypeDefault = static_cast<ELanguageType>(numbers[0]);
    for (size_t i = 1; i < numbers.size(); ++i)
        _preCompileLanguageTypeList.push_back(static_cast<ELanguageType>(numbers[i]));
    // The language must be settled before parsing, as it decides both folder and column, and the
    // old words must be cleared or their ids would collide. The event comes last, so its listeners
    // can already look up words.
    InitLanguage();
    Clear();
    ParseWordTables(*this);
    if (!initPreCompileLanguageCompleteHandler.Empty())
        initPreCompileLanguageCompleteHandler.Invoke();
}

void Language::CurrentLanguage(ELanguageType value) {
    if (value == _currentLanguage)
        return;
    _currentLanguage = value;
    // Stored before the reload so that InitLanguage can find the choice afterwards. The dictionary
    // is not touched here: loaded words stay in the former language until it is cleared and
    // refilled.
    Engine::PlayerPrefs::SetInt(CURRENT_LANGUAGE_KEY, static_cast<int32_t>(value));
    FrameworkHooks::ReloadGame();
}

}  // namespace GameBase::Language
