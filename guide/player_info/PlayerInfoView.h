#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/Hook.h"
#include "game/EBaseResType.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::PlayerInfoMsg::View {

class NationalSpriteTemp;
class PlayerInfoTemplate;

// The player's profile ("ui/player_info/player_info_view"): portrait, name, level, VIP, rank, power,
// experience, guild, id, currencies, friends and nine live rows of pools and timers; it leads to the rename,
// portrait, nationality and settings windows.
class PlayerInfoView final : public Engine::Component {
    ZEL_COMPONENT(PlayerInfoView)

public:
    static constexpr const char* PATH = "ui/player_info/player_info_view";
    static constexpr const char* CHANGE_NAME_VIEW = "ui/player_info/change_name_view";
    static constexpr const char* CHANGE_PHOTO_VIEW = "ui/player_info/change_photo_view";
    static constexpr const char* SELECT_NATIONAL_VIEW = "ui/player_info/select_national_view";
    static constexpr const char* SETTING_VIEW = "ui/setting/setting_view";
    static constexpr int ROW_COUNT = 9;

    // The current official rank's name; the rank feature installs it.
    ZEL_HOOK static thread_local std::function<std::string()> officialRankName;

    // The two VIP digit sprites: one digit up to 9, "1" and the units from 10 (levels from 20 show their
    // tens digit too).
    static void SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade, Engine::UISprite* unit);

    void ClickClose();
    void RealClose();
    void ClickChangeName();
    void ClickChangePhoto();
    void ClickSetting();
    void ClickNationalBtn();
    void CountDown();

    // The player-state changes the view follows while it exists.
    void SetPlayerNameHandler(const std::string& oldName, const std::string& newName);
    void SetStarLevelHandler(uint64_t guid, uint32_t oldStar, uint32_t newStar,
                             std::shared_ptr<const Hero::Model::HeroInfo> oldHero);
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DrawPhoto(uint32_t photo);
    void DrawName();

    Engine::Ref<Engine::SceneObject> core, m_template, m_btnSetting, m_nationalBtn;
    Engine::Ref<Engine::UISprite> m_vipSprite, m_photoSprite, vipLevelUnit, vipLevelDecade;
    Engine::Ref<Engine::UILabel> m_lvLabel, m_lvPhotoLabel, m_officialRankLabel, m_nameLabel, m_powerLabel,
        m_guildLabel, m_expLabel, m_changePhotoLabel, m_changeNameLabel, m_confimLabel, m_idLabel,
        m_diamondLabel, m_arenaCoinLabel, m_crusadeCoinLabel, m_worldBossCoinLabel, m_guildCoinLabel,
        m_frinedLabel;
    // Carried by the layout and left as it is.
    Engine::Ref<Engine::UILabel> m_energyLabel, m_energyResumeLabel, m_energyResumeAllLabel,
        m_superEnergyLabel, m_superEnergyResumeLabel, m_superEnergyResumeAllLabel;
    Engine::Ref<Engine::UIGrid> m_grid;
    Engine::Ref<Engine::UIScrollView> m_scrollView;
    // The player's own flag; a layout may leave it out.
    Engine::Ref<NationalSpriteTemp> nationalSprite;
    std::vector<Engine::Ref<PlayerInfoTemplate>> m_listObject;
    bool m_hooked = false;
};

}  // namespace Zel::PlayerInfoMsg::View
