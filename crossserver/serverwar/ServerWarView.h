#pragma once

#include <cstdint>

#include "crossserver/serverwar/ServerWarUtil.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/EBaseResType.h"
#include "hero/model/HeroData.h"

namespace Zel::ServerWar::View {

class ServerWarView;

// One stage panel of the main view ("core/jifenWar", "core/zhengbaWar"): waiting, running or closed, and the
// countdown to its next boundary, one countdown task at a time; past the boundary it asks the main view to
// work the status out again.
class ServerWarTypeView final : public Engine::Component {
    ZEL_COMPONENT(ServerWarTypeView)

public:
    bool isJifenWar = false;
    Engine::Ref<ServerWarView> serverWarView;

    void SetData(const ServerWarStatus& sws);
    void ResetServerWarView();
    bool Enabled() const;

private:
    Engine::Task Countdown();
    Engine::Task DelayedReset();
    void ShowLeft(int64_t left);
};

// The country war's main view "ui/server_war/server_war_view": both stages side by side with their states
// and countdowns, the cross-server honour, and the ways to the score stage (or first the country choice),
// the championship, the shop and the help. Opened from function 89 and on the way out of a war battle
// (`whenExitLoadHome`, which loads the home scene when the view goes unless a battle is being entered).
class ServerWarView final : public Engine::Component {
    ZEL_COMPONENT(ServerWarView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/server_war_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();
    static constexpr const char* SelectCountryPath = "ui/server_war/select_country_view";

    bool whenExitLoadHome = false;
    const ServerWarStatus& Sws() const { return _sws; }

    void InitServerWarTime();
    void SetBaseResHandler(Game::EBaseResType eBaseResType, uint32_t oldValue, uint32_t newValue);
    void ClickJifen();
    void ClickZhengba();
    void ClickHelp();
    void ClickShop();

    ServerWarTypeView* JifenWar() const { return jifenWar.get(); }
    ServerWarTypeView* ZhengbaWar() const { return zhengbaWar.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ServerWarStatus _sws;
    Engine::Ref<ServerWarTypeView> jifenWar, zhengbaWar;
    bool m_registered = false;
};

// The country choice "ui/server_war/select_country_view": four cards, a confirm dialog naming the country,
// and the choice sent; the score stage opens at once, the reply only records the country or shows a refusal.
class SelectCountryView final : public Engine::Component {
    ZEL_COMPONENT(SelectCountryView)

public:
    static constexpr const char* PREFAB_PATH = "ui/server_war/select_country_view";
    // The root that the open and close animations move.
    Engine::Ref<Engine::SceneObject> core;

    // The close animation on `core`, then RealClose, which closes the view by its path.
    void ClickClose();
    void RealClose();

    void ClickCountry(Hero::Model::ECountry country);
    void SelectCountryConfirm();
    Hero::Model::ECountry SelectedCountry() const { return _selectedCountry; }

protected:
    void Awake() override;
    void Start() override;

private:
    Hero::Model::ECountry _selectedCountry = Hero::Model::ECountry::Null;
};

// The half-body portrait of a hero on a texture widget; false (the widget left as it was) without one.
bool ShowHeroBody(Engine::SceneObject* texture, uint32_t heroId);
// A texture loaded language-aware onto a texture widget.
void ShowTexture(Engine::SceneObject* texture, const std::string& path);

}  // namespace Zel::ServerWar::View
