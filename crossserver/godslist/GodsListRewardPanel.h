#pragma once

#include <array>
#include <string>

#include "crossserver/godslist/GodsListParts.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Task.h"

namespace Zel::GodList::View {

// What the two god lists' reward screens (the server's and the cross-server guild's) share: the parts, the
// reward bands of a competition, the buttons' messages, the countdown's tick and the close.
class GodsListRewardPanel : public Engine::Component {
public:
    static constexpr float TickSeconds = 0.9f;

    Engine::Ref<Engine::SceneObject> Core, background, closeBtn, title, labelRewardBegin, labelRewardEnd,
        rewardSc, rewardgrid, rewardTemplate, btnLookRanking, LabelLookRankingTitle, LabelMyrank;
    std::array<Engine::Ref<Engine::SceneObject>, 3> labelActivityTitle;
    bool isLast = false;
    bool inRank = true;
    // The tint of a reward button that cannot be used, taken when the screen is set up.
    Engine::Color grayColor;

    virtual void RefreshRemainTime() = 0;
    virtual void CheckRankHandler() = 0;
    virtual void GetRankRewardHandler() = 0;
    virtual void RealClose() = 0;
    void CloseHandler();

protected:
    void FindParts();
    // A row per band of places, from the list's own band template; laid out a frame later.
    template <class Template, class Bands>
    void ShowBands(const Bands& bands) {
        for (const auto& band : bands) {
            Engine::SceneObject* copy = Parts::Clone(rewardTemplate, rewardgrid);
            if (!copy)
                break;
            if (auto* t = copy->template GetComponent<Template>())
                t->SetInfo(*band);
        }
        RestartCoroutine(RefreshPosition(), "RefreshPosition");
    }
    void StartCountdown();
    // The window is over: the countdown stops and the screen closes.
    void Closing();

private:
    Engine::Task RefreshPosition();
    Engine::Task ShowRemainTime();
};

}  // namespace Zel::GodList::View
