/*
 * Declares the views and row components for the steps around an uncharted fight. A view owns the
 * screen and its buttons, while a row component fills one repeated element and keeps the index it
 * was given, so that clicks and marks can refer to it. Widget references are filled by
 * InitFixedObjects in the views and by Bind in the rows, and are unset before that. The Word
 * constants are ids of language table texts, and public index parameters count from 0 unless noted
 * at the method.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "modes/uncharted/UnchartedData.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
}  // namespace Engine
namespace Zel::UI {
class CommonCoinUI;
}

namespace Zel::Uncharted::View {

// One difficulty row of the chooser: its name, description, enemy power, first two rewards and fight button.
class UnchartedDiffTemplate final : public Engine::Component {
    ZEL_COMPONENT(UnchartedDiffTemplate)

public:
    // WordName0 is the first of a run of consecutive ids: the difficulty index is added to it, so
    // the names of the three rows must stay adjacent in the table.
    static constexpr uint32_t WordName0 = 15002101, WordDesc = 15002110, WordFight = 15002113;

    void SetData(int32_t index);
    int32_t DiffIndex() const { return m_diffIndex; }

protected:
    void Awake() override;
    void Start() override;

private:
    // May run before Awake, when the view fills the row during its own setup; m_bound keeps the
    // lookup to one pass.
    void Bind();
    bool m_bound = false;
    int32_t m_diffIndex = 0;
    Engine::Ref<Engine::UILabel> lbDiffName, lbDesc, lbPower, lbFightBtn;
    Engine::Ref<UI::CommonCoinUI> coinUI1, coinUI2;
};

// The difficulty chooser of the floor to fight ("ui/uncharted/uncharted_choose_diff_view").
class UnchartedChooseDiffView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedChooseDiffView)

public:
    static constexpr uint32_t WordTitle = 15002001, WordStageAndEnemy = 15002002;

    // Fills the heading, enemy and win condition; the difficulty rows are already filled by
    // InitFixedObjects and do not depend on this argument.
    void SetData(int32_t stageIndex);
    void ClickDiff(int32_t diffIndex);
    void RealClose() override;
    const std::vector<Engine::Ref<UnchartedDiffTemplate>>& Diffs() const { return goDiffs; }

protected:
    void InitFixedObjects() override;

private:
    Engine::Ref<Engine::UILabel> lbTitle, lbStageAndEnemyName, lbWinCondition;
    Engine::Ref<Engine::UISprite> spEnemyHead;
    Engine::Ref<Engine::UITexture> texBg;
    // Holds the rows found in the prefab, in ascending difficulty.
    std::vector<Engine::Ref<UnchartedDiffTemplate>> goDiffs;
};

// The chest at a group boundary ("ui/uncharted/uncharted_open_box_view"): openings left and the next price.
class UnchartedOpenBoxView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedOpenBoxView)

public:
    static constexpr uint32_t WordTitle = 15003001, WordFree = 15003002, WordOpen = 15003003,
                              WordRemain = 15003004;

    void ClickOpen();
    void ClickClose() override;
    void RealClose() override;
    // Public because the controller's delegate calls it as well as the view's own setup.
    void RefreshTimes();

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    Engine::Ref<Engine::UILabel> lbTitle, lbOpenBtn, lbFreeOpen, lbOpenCost, lbRemainTimes;
    // Parent of the cost label, shown while the next opening has a price above 0.
    Engine::Ref<Engine::SceneObject> goPayToOpenNode;
};

// One star chest of the award preview.
class UnchartedPreviewTemplate final : public Engine::Component {
    ZEL_COMPONENT(UnchartedPreviewTemplate)

public:
    static constexpr uint32_t WordStars = 15000007;
    // Here n is the chest number from 1 to 3, not an index. The rewards pointer may be null, which
    // leaves the caption alone, and it is not kept after the call.
    void SetInfo(const std::vector<Game::GameResData>* rewards, int32_t n);

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> desc;
    Engine::Ref<Engine::UIGrid> grid;
};

// The three star chests of the group on screen ("ui/uncharted/uncharted_award_preview_view").
class UnchartedPreviewView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedPreviewView)

public:
    static constexpr const char* PrefabPath = "ui/uncharted/uncharted_award_preview_view";
    static constexpr uint32_t WordTitle = 15000004, WordCurrent = 15000005, WordFloors = 15000006;

    // firstFloor is the first floor of a group of three, counted from 1, and stars is the number
    // shown as the current total. A null row still updates the texts but creates no chests.
    void Init(const std::shared_ptr<const Model::UnchartedChapterData>& row, int32_t firstFloor,
              int32_t stars);
    // Sends the prefab's own close message down the ordinary closing path.
    void CloseHandler() { ClickClose(); }
    void RealClose() override;

protected:
    void InitFixedObjects() override;

private:
    Engine::Ref<Engine::UILabel> title, currStar, desc;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::SceneObject> templ;
};

// One offered buff: its star price, icon and first attribute.
class UnchartedBuffTemplate final : public Engine::Component {
    ZEL_COMPONENT(UnchartedBuffTemplate)

public:
    static constexpr uint32_t WordValue = 15004007;

    void SetData(int32_t index);
    // Takes the index chosen in the whole view, not a flag for this row; the row compares it with
    // its own.
    void RefreshChosenMark(int32_t chosenIndex);
    int32_t BuffIndex() const { return m_buffIndex; }

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    int32_t m_buffIndex = 0;
    Engine::Ref<Engine::UILabel> lbRequireStarCount, lbPropName, lbPropValue;
    Engine::Ref<Engine::UISprite> spIcon;
    Engine::Ref<Engine::SceneObject> goChosenMark;
};

// The attribute lines of the buffs held (both buff screens).
void FillBonusList(Engine::SceneObject* gdProps, Engine::SceneObject* goPropTemplate,
                   Engine::UIScrollView* svProps);

// The buffs offered at a boundary ("ui/uncharted/uncharted_buy_buff_view").
class UnchartedBuyBuffView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedBuyBuffView)

public:
    // Marks that no buff is chosen. ClickConfirmBuy treats this value and anything above it as no
    // choice, so real buff indices have to stay below 99.
    static constexpr int32_t NoChoice = 99;
    static constexpr uint32_t WordTitle = 15004001, WordCurrent = 15004002, WordConfirm = 15004003,
                              WordStars = 15004004, WordNoChoice = 15000911, WordTooFew = 358;

    void ClickChooseBuff(int32_t index);
    void ClickConfirmBuy();
    void ClickClose() override;
    void RealClose() override;
    int32_t ChosenIndex() const { return m_chosen; }
    const std::vector<Engine::Ref<UnchartedBuffTemplate>>& Buffs() const { return goBuffs; }

protected:
    void InitFixedObjects() override;

private:
    // Changed by ClickChooseBuff once the star check has passed, so a refused click does not alter
    // what a confirmation would buy.
    int32_t m_chosen = NoChoice;
    Engine::Ref<Engine::UILabel> lbTitle, lbCurrentBuffsWord, lbConfirmBtn, lbCanUseStarCount;
    // Position equals buff index. Rows beyond the offer are kept here too, though hidden.
    std::vector<Engine::Ref<UnchartedBuffTemplate>> goBuffs;
    // The bonus list of the buffs held.
    Engine::Ref<Engine::SceneObject> gdProps, goPropTemplate;
    Engine::Ref<Engine::UIScrollView> svProps;
};

// The attribute bonus of the buffs held ("ui/uncharted/uncharted_current_buffs_view").
class UnchartedCurrentBuffsView final : public UI::BaseView {
    ZEL_COMPONENT(UnchartedCurrentBuffsView)

public:
    static constexpr uint32_t WordTitle = 15007001;

    void RealClose() override;

protected:
    // The whole content is built here from the controller's sums, so a bonus gained while the view
    // is open is not added to the list.
    void InitFixedObjects() override;

private:
    Engine::Ref<Engine::UILabel> lbTitle;
    Engine::Ref<Engine::SceneObject> gdProps, goPropTemplate;
    Engine::Ref<Engine::UIScrollView> svProps;
};

}  // namespace Zel::Uncharted::View
