#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Resources.h"
#include "framework/Hook.h"
#include "framework/lang/ELanguageType.h"
#include "framework/lang/Format.h"

namespace Zel::Protocol {
class LString;
}

namespace GameBase::Language {

// Word texts by id in the current language, the languages of the edition, and language-aware loading of every
// asset ("i18n_<lang>/<path>", then "i18n_default/<path>").
class Language final : public Engine::Component {
    ZEL_COMPONENT(Language)

public:
    static constexpr const char* NEED_PARSE_STR_HEAD = "$$";
    static constexpr const char* CURRENT_LANGUAGE_KEY = "CURRENT_LANGUAGE_KEY_ZEL";
    static constexpr const char* WordsPath = "config/words";
    static constexpr const char* UIWordsPath = "config/uiwords";

    static thread_local Language* instance;

    // Raised when the edition's languages have been applied.
    Engine::Event<> initPreCompileLanguageCompleteHandler;

    // The text of a word in the current language; formatted only when values are given. "" for id 0 or
    // without an instance; "can not find id:<id> from language dic" for an unknown id.
    template <class... A>
    static std::string GetLanguageById(uint32_t id, A&&... values) {
        if constexpr (sizeof...(A) == 0) {
            return GetLanguageByIdArgs(id, {}, false);
        } else {
            const Zel::FormatArg list[] = {Zel::FormatArg(std::forward<A>(values))...};
            return GetLanguageByIdArgs(id, list, true);
        }
    }
    static std::string GetLanguageByIdArgs(uint32_t id, std::span<const Zel::FormatArg> values, bool format);

    // The current language's text of a multi-language server text (type 0 and 1: a JSON object keyed by
    // language name; type 0 throws std::runtime_error on a bad one, type 1 falls back to `str`).
    static std::string GetLanguageFromI18N(const Zel::Protocol::LString& lString);
    static std::string GetLanguageFromI18N(std::string_view str, uint32_t type);

    // Language-aware loading: the language folder first, then the default folder, then (typed form only) the
    // default folder of `defaultPath`. The untyped form matches each path as it is given.
    static std::optional<Engine::ResourceProvider::Asset> Load(std::string_view path);
    // The typed form, for text assets (T = std::string: word and config tables, scripts): the asset's text.
    // It loads through the bundle manager's typed load, which tries a path that maps to no bundle once more
    // lower-cased; an asset of another kind there is an error (std::runtime_error).
    template <class T>
    requires std::same_as<T, std::string>
    static std::optional<T> Load(std::string_view path,
                                 std::optional<std::string_view> defaultPath = std::nullopt) {
        return LoadTextAsset(path, defaultPath);
    }
    static std::optional<std::string> TryLoadAsset(std::string_view csvPath) {
        return Load<std::string>(csvPath);
    }
    // The kinds of asset that hold text.
    static bool IsTextAsset(std::string_view extension);
    // The bundle manager's typed load of a text asset; the bundle manager installs it. Without it the
    // built-in resources serve.
    ZEL_HOOK static thread_local std::function<std::optional<Engine::ResourceProvider::Asset>(
        std::string_view path)>
        loadTextAsset;

    static std::string GetI18nPath(std::string_view path);
    static std::string GetI18nPathDefault(std::string_view path);
    static std::string GetLanguageName(ELanguageType type);

    // Adds one word table; false (nothing changed) when the asset is missing. A malformed line throws
    // std::runtime_error; the lines before it stay added.
    bool ParseCSVString(std::string_view csvPath);
    void Clear() { _languageDic.clear(); }
    size_t WordCount() const { return _languageDic.size(); }

    // Applies the edition flag ("default_lang1_lang2...", decimal language values). Throws when it holds no
    // number (after emptying the carried list).
    void InitPreCompileLanguage(std::string_view value);
    void InitLanguage();

    ELanguageType CurrentLanguage() const { return _currentLanguage; }
    // Stores the language and restarts the game; nothing when it is already current.
    void CurrentLanguage(ELanguageType value);
    const std::vector<ELanguageType>& PreCompileLanguageTypeList() const {
        return _preCompileLanguageTypeList;
    }
    ELanguageType PreCompileLanguageTypeDefault() const { return _preCompileLanguageTypeDefault; }

    // The device's system language by its platform name ("ChineseSimplified", "Japanese", ...); read from the
    // environment's locale until set.
    static void SystemLanguage(std::string name);
    static std::string SystemLanguage();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::optional<Engine::ResourceProvider::Asset> FetchAsset(std::string_view path);
    static std::optional<std::string> FetchTextAsset(std::string_view path);
    static std::optional<std::string> LoadTextAsset(std::string_view path,
                                                    std::optional<std::string_view> defaultPath);
    std::string Lookup(uint32_t id, std::span<const Zel::FormatArg> values, bool format);
    std::string ExpandEmbedded(std::string_view text, uint32_t ownerId);
    void FillIfEmpty();

    // The replacement of one "$$" reference (its digits, the word that holds it, the words being expanded),
    // made once for the class.
    using MatchEvaluator = std::string (*)(std::string_view, uint32_t, const std::vector<uint32_t>&);
    static const MatchEvaluator _matchEvaluator;

    std::unordered_map<uint32_t, std::string> _languageDic;
    ELanguageType _currentLanguage = ELanguageType::none;
    std::vector<ELanguageType> _preCompileLanguageTypeList;
    ELanguageType _preCompileLanguageTypeDefault = ELanguageType::none;
    std::vector<uint32_t> m_evaluating;  // ids whose "$$" references are being expanded, outermost first
};

}  // namespace GameBase::Language
