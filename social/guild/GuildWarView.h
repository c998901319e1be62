#pragma once

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "engine/Vector.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Protocol {
class ClientGuildInfo;
}

namespace Zel::Guild::View {

// The guild war: the own guild and the opponent side by side, the phase countdown, the member's attacks
// left, the fight, choose, ranking and rule buttons, and the war log ("ui/guild/guild_war_view").
class GuildWarView final : public UI::BaseView {
    ZEL_COMPONENT(GuildWarView)
public:
    static constexpr const char* PATH = "ui/guild/guild_war_view";
    static constexpr const char* COUNTDOWN = "UpdateRemainTime";
    static constexpr const char* RETRY = "RetryWarInfo";
    // A phase that ended (or that the server reports as over) is asked for again after this pause, so that
    // a server answering 0 seconds is not asked in a loop.
    static constexpr float RETRY_SECONDS = 3.0f;

    void InitMyGuildInfo();
    void InitOppGuildInfo(const Protocol::ClientGuildInfo* opponent, bool creating);
    void RefreshWarInfo();
    void UpdateRemainTime();
    void RefreshWarMessage();
    // Appends one log line, placed under the previous one.
    void CloneWarResult(const std::string& text);
    void RefreshMyGuildWarExp();
    // The position of the last line under the one before it.
    Engine::Vector3 GenResultPosition(int32_t height) const;

    void ClickChooseOpponent();
    void ClickFight();
    void ClickOpenRule();
    void ClickOpenRanking();

    uint32_t RemainTime() const { return _remainTime; }

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void LeftGuildProcess();
    uint32_t _remainTime = 0;
    Engine::Ref<Engine::UILabel> lbTitle, lbFightButton, lbRankingButton, lbRemainTimes;
    Engine::Ref<Engine::UILabel> lbMyGuildName, lbMyGuildLevel, lbMyGuildMemeberCount, lbMyGuildLeader,
        lbMyGuildTotalPower;
    Engine::Ref<Engine::UISprite> spMyGuildIcon;
    Engine::Ref<Engine::UILabel> lbOppGuildName, lbOppGuildLevel, lbOppGuildMemeberCount, lbOppGuildLeader,
        lbOppGuildTotalPower;
    Engine::Ref<Engine::UISprite> spOppGuildIcon;
    Engine::Ref<Engine::SceneObject> btnChooseOpponent, btnBattle, countDownNode;
    Engine::Ref<Engine::UILabel> lbRemainTime;
    Engine::Ref<Engine::UIScrollView> svDetails;
    Engine::Ref<Engine::SceneObject> templateLabelWarResult;
};

}  // namespace Zel::Guild::View
