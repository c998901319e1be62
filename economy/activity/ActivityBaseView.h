#pragma once

#include <cstdint>

#include "economy/activity/ClientActivityPtr.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class UILabel;
class UIPanel;
}  // namespace Engine

namespace Zel::Activity::View {

// The base of every activity page that the activity window parents under its content root. The window gives
// it its own panel (SetPanleDepthAndSortOrder) and then the record (SetData). The base keeps the two
// countdown labels and the description; each is optional and bound by name anywhere below the page:
// "activityEndTime", "activityGetPrizeTime", "m_labelDesc".
class ActivityBaseView : public Engine::Component {
public:
    static constexpr double CountdownStep = 0.9;
    static constexpr uint32_t WordEndCountdown = 137000074;
    static constexpr uint32_t WordPrizeCountdown = 137000075;

    Engine::Ref<Engine::UILabel> activityEndTime;
    Engine::Ref<Engine::UILabel> activityGetPrizeTime;
    Engine::Ref<Engine::UILabel> m_labelDesc;

    // Every panel of the page, inactive ones too, root first, one depth and sorting step above the parent's.
    void SetPanleDepthAndSortOrder(const Engine::UIPanel* parentPanel);
    // Restarts the countdowns for the record; none stops them and leaves the labels as they are. Pages that
    // override it call the base first (or where their own order needs it).
    virtual void SetData(Model::ConstClientActivityPtr data, bool isResetPosition);

    const Model::ConstClientActivityPtr& Data() const { return m_data; }

protected:
    void Awake() override;
    // Binds the optional labels; pages that bind more call it first.
    virtual void BindBase();

    Model::ConstClientActivityPtr m_data;

private:
    static constexpr const char* CountdownTask = "ActivityBaseView.Countdown";
    Engine::Task RemainTimeTask(Model::ConstClientActivityPtr data);
};

}  // namespace Zel::Activity::View
