#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/Vector.h"
#include "game/GameResData.h"
#include "protocol/proto/shared_records.pb.h"

namespace Engine {
class UILabel;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::Model {
class EquipNewInfo;
}
namespace Zel::AccessWay::Model {
class AccessWayData;
}

namespace Zel::AccessWay::View {

// The ways of getting one resource ("ui/access_way/access_way_view"): its icon, name in its quality colour,
// the owned count, and the source rows sliding in one after the other. A stage row brings the sweep-count
// chooser (1, 3 or 10). Callers open the view, call SetData, then set the title.
class AccessWayView final : public Engine::Component {
    ZEL_COMPONENT(AccessWayView)

public:
    static constexpr const char* PrefabPath = "ui/access_way/access_way_view";
    static constexpr float intervalX = 660.0f;
    static constexpr float intervalY = 123.0f;
    static constexpr float spendTime = 0.15f;
    static constexpr float intervalTime = 0.15f;
    static constexpr Engine::Vector2 offset{5, 0};  // the slide-in's overshoot
    static constexpr uint32_t WordDefaultTitle = 136000001;
    static constexpr uint32_t WordOwned = 136000002;  // count text
    static constexpr uint32_t WordNone = 136000005;
    static constexpr uint32_t WordDesc = 10170072;
    static constexpr uint32_t WordChoose = 10170073;
    static constexpr uint32_t WordTimes = 10170013;  // count
    // The sweep count the player chose; 1 each time a full view starts.
    static thread_local uint32_t ChooseTimes;

    Engine::Ref<Engine::SceneObject> core, resPos, scrollView, m_templateGO, chooseObj, chooseObjList;
    Engine::Ref<Engine::UILabel> m_titleLabel, m_itemNameLabel, m_itemNumLabel, m_noItemLabel, m_descLabel;
    Engine::Ref<Engine::UILabel> lbChoose, lbChooseOne, lbChooseTwo, lbChooseThree;
    Engine::Ref<UI::GameResBigView> m_grbv;

    // Opens the view for the resource with the ways of the table row (null: none) and the title.
    static AccessWayView* Open(const Game::GameResData& grdata,
                               std::shared_ptr<const Model::AccessWayData> accessWayData,
                               const std::string& title);
    void SetData(const Game::GameResData& grdata, std::shared_ptr<const Model::AccessWayData> accessWayData);
    void title(const std::string& text);
    void ClickClose();
    void ClickChooseBtn();
    void ClickChooseBtnOne() { Choose(1); }
    void ClickChooseBtnTwo() { Choose(3); }
    void ClickChooseBtnThree() { Choose(10); }
    void RealClose();

    const Game::GameResData& shown() const { return m_grdata; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Choose(uint32_t n);
    Engine::Task CreateAccessWaysItem(std::shared_ptr<const Model::AccessWayData> data);
    void Proc_AddItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& items);
    void Proc_AddEquip(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>> pieces);
    void RegisterResChange();
    void UnRegisterResChange();

    Game::GameResData m_grdata;
    bool m_registered = false;
};

// The same panel inside a host view: smaller, with a description, all rows at once, and a hook that tells the
// host a row was followed.
class AccessWayViewInShow final : public Engine::Component {
    ZEL_COMPONENT(AccessWayViewInShow)

public:
    static constexpr const char* PrefabPath = "ui/access_way/access_way_view";
    static constexpr float intervalX = 430.0f;
    static constexpr float intervalY = 85.0f;
    static constexpr float spendTime = AccessWayView::spendTime;
    static constexpr float intervalTime = AccessWayView::intervalTime;
    static constexpr Engine::Vector2 offset = AccessWayView::offset;
    static constexpr float Scale = 85.0f;

    Engine::Ref<Engine::SceneObject> core, resPos, scrollView, m_templateGO;
    Engine::Ref<Engine::UILabel> m_titleLabel, m_itemNameLabel, m_itemNumLabel, m_noItemLabel, m_itemDesLabel;
    Engine::Ref<UI::GameResBigView> m_grbv;
    Engine::Event<> OnClickItemHandler;

    void SetDataInstantly(const Game::GameResData& grdata,
                          std::shared_ptr<const Model::AccessWayData> accessWayData);
    void title(const std::string& text);
    void grbvLocalPosition(Engine::Vector3 position);
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Proc_AddItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& items);
    void Proc_AddEquip(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>> pieces);
    void Bind();

    Game::GameResData m_grdata;
    bool m_registered = false;
    bool m_bound = false;
};

}  // namespace Zel::AccessWay::View
