#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/Vector.h"
#include "guide/tutorial/TWStep.h"

namespace Zel::Battle::Model {
class BattleSoldierInfo;
}

namespace Zel::NewHand::Controller {

// Leaves the loading screen.
class TW00100 final : public TWStep {
    ZEL_COMPONENT(TW00100)

public:
    static constexpr uint32_t LEAVE_LOADING = 60000101;
    void StartPlayVideo();
    void PlayVideoEnd();

protected:
    void Start() override;
};

// The scripted first battle: the first own fighter at full anger gets the ultimate prompt, the second full
// anger makes a combination the only release, the story after the tutorial hero's ultimate leads to the
// combination drag; the battle's end opens the character creation.
class TW00200 final : public TWStep {
    ZEL_COMPONENT(TW00200)

public:
    static constexpr uint32_t LEAVE_ULTIMATE = 60000102;
    static constexpr uint32_t LEAVE_COMBO = 60000103;
    // All four are the same word in the tutorial's data: the ultimate and the combination prompt read alike.
    std::array<uint32_t, 4> _guiderTalkArr{900001122, 900001122, 900001122, 900001122};
    std::array<Engine::Vector3, 2> _guiderTalkPosArr{Engine::Vector3{100, 60, 0},
                                                     Engine::Vector3{100, 60, 0}};
    uint8_t _angerFullNum = 0;
    Engine::Ref<Engine::SceneObject> _lineListCamboSkillActivedGo;

    void CreateBattle();
    void EnterBattleHandler() override;
    void ChangeSoldierAngerHandler(Battle::Soldier::SoldierInstance* soldier, float oldAnger,
                                   float newAnger) override;
    void PlayDaZhaoAction(Battle::Soldier::SoldierInstance* soldier) override;
    void FirstNewHandAfterDaZhaoStroyEndAction();
    bool ChangeLineListCamboSkillActived(Observers::INotification* note);
    void PlayComboSkillActoin(bool isEnemy) override;
    void BattleEndHandler(Battle::Model::EBattleEndType endType, uint8_t stars) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The lessons over the fighting battle: the first full anger's portrait, then the combination.
    void ShowUltimateLesson(const std::shared_ptr<Battle::Model::BattleSoldierInfo>& fighter);
    void ShowComboLesson();

    bool m_storyHooked = false;
};

// Waits for the new character.
class TW00300 final : public TWStep {
    ZEL_COMPONENT(TW00300)

public:
    static constexpr uint32_t LEAVE_CREATED = 70000101;
    static bool IsNumber(std::string_view text);
    bool CreatedPlayer(Observers::INotification* note);

protected:
    void Start() override;
};

}  // namespace Zel::NewHand::Controller
