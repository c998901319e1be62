/*
 * Fills a titled window with one cloned label per text line, and reads the shown lines back from
 * those labels, since no copy of them is kept.
 */
#include "economy/minigames/ActivityRecruitRewardView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Activity::View {

void ActivityRecruitRewardView::Awake() {
    Engine::SceneObject* root = gameObject();
    if (Engine::SceneObject* o = root->Find("core/labelTitle"))
        labelTitle = o->GetComponent<Engine::UILabel>();
    if (Engine::SceneObject* o = root->Find("core/scrollView/tableReward"))
        tableReward = o->GetComponent<Engine::UITable>();
    if (Engine::SceneObject* o = root->Find("core/labelItem"))
        labelItem = o->GetComponent<Engine::UILabel>();
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
}

void ActivityRecruitRewardView::SetData(uint32_t titleWord, const std::vector<std::string>& lines) {
    if (labelTitle)
        labelTitle->text(GameBase::Language::Language::GetLanguageById(titleWord));
    if (!tableReward || !labelItem)
        return;
    // Lines of an earlier call are cleared first, so SetData may be called again on an open
    // window; an empty list leaves an empty table.
    UI::TransformUtil::ClearChildren(tableReward->gameObject(), true);
    labelItem->gameObject()->SetActive(false);
    for (const std::string& line : lines) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(labelItem->gameObject(), tableReward->gameObject());
        // The template was hidden just before, so its copies start hidden and have to be switched
        // on one by one.
        copy->SetActive(true);
        copy->localPosition({0, 0, 0});
        if (auto* label = copy->GetComponent<Engine::UILabel>())
            label->text(line);
    }
    tableReward->Reposition();
}

std::vector<std::string> ActivityRecruitRewardView::Lines() const {
    std::vector<std::string> lines;
    // ClearChildren may leave old labels among the children until they are really destroyed;
    // without the destroying test, a call right after SetData could return both old and new lines.
    if (tableReward)
        for (const auto& child : tableReward->gameObject()->children())
            if (auto* label = child->GetComponent<Engine::UILabel>(); label && !child->destroying())
                lines.push_back(label->text());
    return lines;
}

void ActivityRecruitRewardView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::Activity::View
