/*
 * Shared helpers that show, hide, tint and fill in the parts of the recruitment views. The setters
 * skip a null target, so a view can pass in a part its prefab lacks, and the SetIcon overloads and
 * SetIconByType all end in the one that takes an atlas and an icon name.
 */
#include "economy/lottery/LotteryViewUtil.h"

#include "economy/lottery/LotteryProxy.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;

// Switches the whole object that carries the component, so its other components and children go
// with it.
void LotteryViewUtil::Show(Engine::Component* part, bool on) {
    if (part)
        part->gameObject()->SetActive(on);
}

void LotteryViewUtil::Show(Engine::SceneObject* part, bool on) {
    if (part)
        part->SetActive(on);
}

void LotteryViewUtil::SetIcon(Engine::UISprite* sprite, const std::string& atlas, const std::string& icon) {
    if (!sprite)
        return;
    // With no UI manager the sprite keeps its present atlas, but the icon name is still set.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        sprite->atlas(ui->GetAtlas(atlas));
    sprite->spriteName(icon);
}

void LotteryViewUtil::SetIcon(Engine::UISprite* sprite, const Game::GameResData& res) {
    SetIcon(sprite, UI::GameResUtil::GetGameResAtlas(res), UI::GameResUtil::GetGameResIcon(res));
}

void LotteryViewUtil::SetIconByType(Engine::UISprite* sprite, int32_t type, bool isTen) {
    const Model::LotteryProxy* proxy = Model::LotteryProxy::Instance();
    // Without the proxy the sprite keeps the icon it had.
    if (proxy)
        SetIcon(sprite, proxy->GetAtlasByType(type, isTen), proxy->GetSpriteNameByType(type, isTen));
}

void LotteryViewUtil::SetButtonState(Engine::SceneObject* button, bool enabled, const Engine::Color& color) {
    if (!button)
        return;
    // Collider and sprite are looked up separately, so a button with just one of them still gets
    // that half of the state.
    if (auto* collider = button->GetComponent<Engine::UIBoxCollider>())
        collider->enabled(enabled);
    if (auto* sprite = button->GetComponent<Engine::UISprite>())
        sprite->color(color);
}

std::string LotteryViewUtil::Countdown(uint32_t seconds) {
    return Language::GetLanguageById(WordCountdown, UI::TimeUtil::FormatTimeToHMS(seconds));
}

}  // namespace Zel::Lottery::View
