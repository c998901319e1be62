#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITouch.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"

namespace TestSupport {

// What the feature test worlds ask of the client: the requests sent (the world's `sent`), the flying words
// on the view manager (`ui`), word texts, parts of open views, their labels and touches on them.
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

    // A player's touch at a part of an open view, through the hit test; false when the part is missing or
    // something else takes the touch.
    enum class How { Tap, Press, Release };
    bool Touch(const std::string& view, const std::string& path, How how = How::Tap) {
        Engine::SceneObject* o = In(view, path);
        if (!o)
            return false;
        Engine::UIDriver driver;
        const Engine::Vector2 point = driver.ScreenPointOf(o);
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(point);
        const bool reaches = hit && hit->IsChildOf(o);
        if (how == How::Tap)
            Engine::UITouch::Get().Tap(point);
        else if (how == How::Press)
            Engine::UITouch::Get().Press(point);
        else
            Engine::UITouch::Get().Release(point);
        return reaches;
    }
    bool Tap(const std::string& view, const std::string& path) { return Touch(view, path, How::Tap); }
    // The text of the label on a shown part of an open view or the first below it; empty without one.
    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponentInChildren<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }

private:
    const World& Self() const { return static_cast<const World&>(*this); }
};

}  // namespace TestSupport
