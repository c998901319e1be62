/*
 * Small helpers through which the god-list screens change texts, visibility, grids, pictures and
 * buttons. They look up the needed component on each call and mostly do nothing when the part or
 * component is absent, so a screen need not check its layout first. FillRewards() combines several
 * of them to rebuild a whole grid.
 */
#include "crossserver/godslist/GodsListParts.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodList::View::Parts {

void Text(Engine::SceneObject* part, const std::string& text) {
    if (auto* label = part ? part->GetComponent<Engine::UILabel>() : nullptr)
        label->text(text);
}

void Text(const Engine::Ref<Engine::SceneObject>& part, const std::string& text) {
    Text(part.get(), text);
}

// A missing label reads as an empty string, the same as a label without text.
std::string TextOf(const Engine::Ref<Engine::SceneObject>& part) {
    auto* label = part ? part->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

void Show(const Engine::Ref<Engine::SceneObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

Engine::SceneObject* Clone(const Engine::Ref<Engine::SceneObject>& original,
                           const Engine::Ref<Engine::SceneObject>& parent) {
    // Callers have to test the result: it is null when either the template or the parent is
    // absent.
    if (!original || !parent)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(original.get(), parent.get());
    copy->localPosition({0, 0, 0});
    // A template may be hidden in its layout, and the copy must show regardless.
    copy->SetActive(true);
    return copy;
}

std::vector<Engine::SceneObject*> Children(const Engine::Ref<Engine::SceneObject>& parent) {
    std::vector<Engine::SceneObject*> out;
    if (parent)
        for (const auto& child : parent->children())
            if (!child->destroying())
                out.push_back(child.get());
    return out;
}

void ClearNow(const Engine::Ref<Engine::SceneObject>& parent) {
    // Children() returns a separate list, so destroying a child does not disturb the loop, which
    // would happen when walking the parent's own children.
    for (Engine::SceneObject* child : Children(parent)) Engine::SceneObject::DestroyImmediate(child);
}

void Relayout(const Engine::Ref<Engine::SceneObject>& grid) {
    if (auto* g = grid ? grid->GetComponent<Engine::UIGrid>() : nullptr)
        g->Reposition();
}

void ResetScroll(const Engine::Ref<Engine::SceneObject>& scroll) {
    if (auto* s = scroll ? scroll->GetComponent<Engine::UIScrollView>() : nullptr)
        s->ResetPosition();
}

void FillRewards(const Engine::Ref<Engine::SceneObject>& grid, const std::vector<Game::GameResData>& rewards,
                 const Engine::Vector3& scale) {
    // The old icons go at once, before new ones are added, so a refill does not mix both sets. An
    // empty reward list therefore leaves an empty grid.
    ClearNow(grid);
    if (!grid)
        return;
    for (const Game::GameResData& reward : rewards) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(grid.get());
        // One icon that can't be created is skipped and the remaining rewards are still shown.
        if (!icon)
            continue;
        icon->isShowCount = true;
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->GameResData(reward);
        icon->gameObject()->localScale(scale);
    }
    // Positions are worked out once, after the last icon is in.
    Relayout(grid);
}

void Tint(const Engine::Ref<Engine::SceneObject>& part, const Engine::Color& colour) {
    if (auto* w = part ? part->GetComponent<Engine::UIWidget>() : nullptr)
        w->color(colour);
}

void Enable(const Engine::Ref<Engine::SceneObject>& part, bool enabled) {
    if (auto* b = part ? part->GetComponent<Engine::UIButton>() : nullptr)
        b->isEnabled(enabled);
}

void LanguageTexture(const Engine::Ref<Engine::SceneObject>& part, const std::string& name) {
    // The folder is added here, so callers pass the bare name: "a" becomes "texture/a".
    UI::SetLanguagePicture(part ? part->GetComponent<Engine::UITexture>() : nullptr, "texture/" + name);
}

void Sprite(const Engine::Ref<Engine::SceneObject>& part, const std::string& name) {
    if (auto* s = part ? part->GetComponent<Engine::UISprite>() : nullptr)
        s->spriteName(name);
}

std::string Span(int64_t seconds) {
    return UI::TimeUtil::FormatTimeToHMS2(seconds);
}

}  // namespace Zel::GodList::View::Parts
