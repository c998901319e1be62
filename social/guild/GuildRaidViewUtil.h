#pragma once

#include <string>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"

namespace Zel::Guild::View {

// Small helpers the raid screens share: binding by path, word texts, emptying a row parent.
struct GuildRaidViewUtil {
    template <class T>
    static T* Get(Engine::SceneObject* root, std::string_view path) {
        return root ? Engine::UIBinder(root).TryGet<T>(path) : nullptr;
    }
    static void Text(Engine::UILabel* label, const std::string& text) {
        if (label)
            label->text(text);
    }
    template <class... A>
    static void Word(Engine::UILabel* label, uint32_t word, A&&... args) {
        if (label)
            label->text(GameBase::Language::Language::GetLanguageById(word, static_cast<A&&>(args)...));
    }
    static void Show(Engine::SceneObject* object, bool on) {
        if (object)
            object->SetActive(on);
    }
    static void ClearChildren(Engine::SceneObject* parent) {
        if (!parent)
            return;
        for (int i = parent->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(parent->GetChild(i));
    }
    // "hhmm" with ":" after the second digit; shorter values are padded to four digits first.
    static std::string HourMinute(uint32_t hhmm) {
        std::string digits = std::to_string(hhmm);
        while (digits.size() < 4) digits.insert(digits.begin(), '0');
        return digits.substr(0, 2) + ":" + digits.substr(2);
    }
};

}  // namespace Zel::Guild::View
