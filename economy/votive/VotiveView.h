#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/arena.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIInput;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Votive {

// One message card of a best wish.
class VotiveTempView final : public Engine::Component {
    ZEL_COMPONENT(VotiveTempView)

public:
    void SetCard(const Protocol::VotiveCard& card);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> m_title, m_text, m_server, m_name;
};

// One line of the wish history.
class VotiveHistoryTempView final : public Engine::Component {
    ZEL_COMPONENT(VotiveHistoryTempView)

public:
    static constexpr uint32_t WordLine = 19310015;
    void SetRecord(const Protocol::VotiveRecord& record);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> m_name, m_text, m_count;
    Engine::Ref<Engine::UISprite> m_icon;
};

// The result of a wish: its luck name and reward; a best wish opens the card writing.
class VotiveResultView final : public Engine::Component {
    ZEL_COMPONENT(VotiveResultView)

public:
    static constexpr uint32_t WordGet = 139000002, WordInput = 19310005, WordConfirm = 10100812,
                              WordAgain = 19310019, WordWrite = 19310020, WordDescription = 19310018;

    void setResultData(bool isBest);
    bool IsBest() const { return m_isBest; }
    void ClickConfirm();
    void againBtn();
    void ClickWrite();
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string Written() const;
    bool m_isBest = false;
    bool m_hooked = false;
};

// The wishes screen ("ui/votive/votive_view"): the wish level with its price and rates, the message cards,
// the server-wide chest bar and the history.
class VotiveView final : public UI::BaseView {
    ZEL_COMPONENT(VotiveView)

public:
    static constexpr uint32_t WordTitle = 19310001, WordCardsTitle = 19310016, WordCardsDesc = 19310017,
                              WordChests = 19310014, WordNoWish = 19310022, WordRate = 19310011,
                              WordPrice = 19310012, WordReward = 19310013, WordChestTip = 19310021,
                              WordTimes = 137000803;
    static constexpr const char* DongSprite = "currency_vnd";
    static constexpr const char* CurrencyAtlas = "main";
    static constexpr float BarWidth = 330.0f;

    void SetData(bool afterWish);
    void SetCards();
    void VotiveBtn();
    void PressChest(uint32_t id);
    void ReleaseChest();
    // The ascending rates of level 1, kept by the last fill.
    const std::vector<double>& Rates() const { return m_rates; }
    VotiveResultView* Result() const;

protected:
    void Awake() override;
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;

private:
    void SetChests();
    void SetHistory();
    void SetLevel();
    std::vector<double> m_rates;
    bool m_hooked = false;
};

}  // namespace Zel::Votive
