#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace TestSupport {

// What the feature test worlds ask of the client: the requests sent (the world's `sent`), the flying words
// on the view manager (`ui`), word texts and parts of open views.
template <class World>
struct ViewWorldQueries {
    template <class T>
    std::vector<std::shared_ptr<T>> Sent() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : Self().sent)
            if (auto t = std::dynamic_pointer_cast<T>(m))
                out.push_back(t);
        return out;
    }
    std::vector<std::string> FlyTexts() const {
        std::vector<std::string> out;
        const Zel::UI::UIMgr* ui = Self().ui;
        for (const auto& child : ui->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
                out.push_back(word->text);
        return out;
    }
    static std::string Word(uint32_t id) { return GameBase::Language::Language::GetLanguageById(id); }
    // A part of an open view by its path below the view.
    Engine::SceneObject* In(const std::string& view, const std::string& path) const {
        Zel::UI::UIMgr* ui = Self().ui;
        Engine::SceneObject* o = ui->Get(view);
        return o ? o->Find(path) : nullptr;
    }

private:
    const World& Self() const { return static_cast<const World&>(*this); }
};

}  // namespace TestSupport
