#pragma once

#include <cstdint>
#include <functional>

namespace Zel::NewHand::Model {

// Reusable guide actions: an optional story, then one well-known control highlighted with the arrow on it,
// and an optional talk bubble shown at once (also while the story plays). A target whose view is not open
// highlights nothing.
struct TutorialBaseFunction {
    static void GuideFunction(std::function<void()> act, uint32_t storyId, uint32_t tipsId, float tipsPosX,
                              float tipsPosY);
};

struct TutorialHeroFunctions {
    static void GuideToMainUIButton(uint32_t storyId, uint32_t tipsId, float tipsPosX, float tipsPosY);
    static void GuideToTrainButtonInHeroView(uint32_t storyId, uint32_t tipsId, float tipsPosX,
                                             float tipsPosY);
    // The hero detail screen's tab of that function (or at that index when not 0); the copy is a button that
    // switches the real tab on.
    static void GuideToTabInHeroDetailView(uint32_t functionType, int32_t tabIndex, uint32_t storyId,
                                           uint32_t tipsId, float tipsPosX, float tipsPosY);
};

struct TutorialMainBattleFunctions {
    static void GuideToMainUIButton(uint32_t storyId, uint32_t tipsId, float tipsPosX, float tipsPosY);
    static void GuideToFightButtonInChapterDetailView(uint32_t storyId, uint32_t tipsId, float tipsPosX,
                                                      float tipsPosY);
    static void GuideToStageChestInChapterInfoView(int32_t chestIndex, uint32_t storyId, uint32_t tipsId,
                                                   float tipsPosX, float tipsPosY);
    static void GuideToCloseChapterInfoView(uint32_t storyId, uint32_t tipsId, float tipsPosX,
                                            float tipsPosY);
};

// Holds no operation.
struct TutorialBattleFunctions {};

// A unit of the tutorial that registers and unregisters its own step; finishing does nothing unless a unit
// says otherwise.
class ITutorialOperation {
public:
    virtual ~ITutorialOperation() = default;
    virtual void RegisterStep() = 0;
    virtual void UnRegisterStep() = 0;
    void Register() { RegisterStep(); }
    void UnRegister() { UnRegisterStep(); }
    virtual void OnFinish() {}
};

}  // namespace Zel::NewHand::Model
