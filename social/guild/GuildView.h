#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UISprite;
class UITexture;
class SceneObject;
}  // namespace Engine

namespace Zel::Guild::View {

// The guild's hub window: six function buttons (information, ritual, shop, raid, technology, war), the red
// dots of five of them, and the technology and war buttons greyed while their function or the guild's level
// keeps them closed ("ui/guild/guild_view").
class GuildView final : public UI::BaseView {
    ZEL_COMPONENT(GuildView)
public:
    static constexpr const char* PATH = "ui/guild/guild_view";
    static constexpr const char* BACKGROUND = "shengxing_bg";
    static constexpr uint32_t GUILD_SHOP = 55;
    static constexpr size_t BUTTONS = 6;

    // The shops install how the guild shop opens and whether its red dot is on; without them the press is
    // only logged and the dot stays off.
    ZEL_HOOK static thread_local std::function<void(uint32_t functionType)> openShop;
    ZEL_HOOK static thread_local std::function<bool(uint32_t functionType)> shopReminderChecker;
    // The shops' event of a group's recomputed red dot (function type, dot), given by the shop feature.
    ZEL_HOOK static thread_local std::function<Engine::Event<uint32_t, bool>*()> shopReminderEvent;

    // Loads the home scene when the window goes (it was opened from a battle's result).
    bool whenExitLoadHome = false;
    // The six buttons' captions and icons, in button order.
    std::vector<Engine::Ref<Engine::UILabel>> tab1btnLabel;
    std::vector<Engine::Ref<Engine::UISprite>> tab1BtnSprite;
    // The red dots of the information, ritual, shop, raid and war buttons.
    Engine::Ref<Engine::SceneObject> approvalReminder, ritualReminder, shopReminder, mapTabReminder,
        guildWarReminder;
    Engine::Ref<Engine::UITexture> m_textureBg;

    void ClickGuildInfo();
    void ClickGuildRitual();
    void ClickGuildShop();
    void ClickGuildStage();
    void OpenGuildStage() { ClickGuildStage(); }
    void ClickTech();
    void ClickWar();

    void RefreshApprovalReminder();
    void RefreshRitualReminder();
    void RefreshMapTabReminder();
    void RefreshGuildWarReminder();
    // Only the guild shop's dot is this window's.
    void RefreshShopReminder(uint32_t funcType, bool show);
    void DailyRefresh();
    void CheckButtonStat();

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnDestroy() override;

public:
    void RealClose() override;

private:
    void LeftGuildProcess();
};

}  // namespace Zel::Guild::View
