/*
 * Fills a two-tab page from an invite activity and a gift activity. SetRecommandData keeps both,
 * draws the invite's code text and rows on page0 and the gift's rewards on page1, and sets a red
 * mark per tab. Awake has to bind the parts first, since unbound ones are skipped. After that a
 * toggle leads to ClickTab, which only switches pages. A row's button and the confirm button both
 * end in RequestActivityReward, the first with the row's id and index, the second with the gift's
 * id and the typed text.
 */
#include "economy/activity/ActivityRecommandView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityEverDayRows.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivityRecommandTemplate::BindRow() {
    ActivityCommonListItemTemplate::BindRow();
    const Engine::UIBinder b(gameObject());
    m_labelDesc = b.TryGet<Engine::UILabel>("m_labelDesc");
    m_labelValue = b.TryGet<Engine::UILabel>("m_labelValue");
    m_progress = b.TryGet<Engine::UIProgressBar>("m_progress");
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    // The lambda captures this row, so the claim uses the id and index that SetData last stored in
    // it.
    RegisterMessage("ClickButton", [this](const Engine::MessageArg&) { ClickButton(); });
}

void ActivityRecommandTemplate::SetData(const Model::ClientData& row) {
    m_id = row.id;
    m_index = row.i;
    if (m_labelDesc)
        m_labelDesc->text(Language::GetLanguageById(137000044, row.maxValue));
    // The count is capped at the need: 7 of 5 shows "5/5", while 3 of 5 shows "3/5".
    if (m_labelValue)
        m_labelValue->text(std::to_string(std::min(row.value, row.maxValue)) + "/" +
                           std::to_string(row.maxValue));
    // A need of 0 shows a full bar instead of dividing by zero. The cast to float matters: 3 of 5
    // gives 0.6, where integer division would give 0.
    if (m_progress)
        m_progress->value(row.maxValue == 0 ? 1.0f
                                            : std::min(1.0f, static_cast<float>(row.value) / row.maxValue));
    ActivityPages::FillRewards(m_gridReward.get(), row.sources, 80, true);
    // The two numbers are captured by value because the row passed in is a local of
    // SetRecommandData and may be gone when the condition is asked again.
    SetBtnLabelStat([value = row.value, need = row.maxValue] { return value >= need; }, row.rewardGot, false,
                    137000025, 137000028, 137000026);
}

void ActivityRecommandTemplate::ClickButton() {
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(m_id, m_index, "", 1);
}

void ActivityRecommandView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    page0 = gameObject()->Find("page0");
    page1 = gameObject()->Find("page1");
    m_template = gameObject()->FindDeep("m_template");
    tab0 = b.TryGet<Engine::UIToggle>("tab0");
    tab1 = b.TryGet<Engine::UIToggle>("tab1");
    red0 = gameObject()->Find("tab0/red");
    red1 = gameObject()->Find("tab1/red");
    m_labelCode = b.TryGet<Engine::UILabel>("page0/m_labelCode");
    m_grid = b.TryGet<Engine::UIGrid>("page0/m_scrollView/m_grid");
    m_gridGift = b.TryGet<Engine::UIGrid>("page1/m_gridGift");
    input = b.TryGet<Engine::UIInput>("page1/input");
    if (m_template)
        m_template->SetActive(false);
    bg = b.TryGet<Engine::UITexture>("bg");
    texture_hero = b.TryGet<Engine::UITexture>("texture_hero");
    ActivityPages::ShowTexture(bg.get(), ActivityPages::CodePageBackground);
    ActivityPages::ShowHeroFigure(texture_hero.get(), HeroId);
    if (input)
        input->defaultText(Language::GetLanguageById(137001110));
    ActivityPages::ShowWords(gameObject(), {{"tab0/label", 137000041},
                                            {"tab1/label", 137000042},
                                            {"page1/lbDesc", 137000043},
                                            {"page1/lbInputCode", 137000076},
                                            {"page1/btnConfirm/label", 137000134}});
    // k is captured by value, so each toggle keeps its own page number.
    for (int32_t k : {0, 1})
        if (Engine::UIToggle* tab = k == 0 ? tab0.get() : tab1.get())
            tab->onChange.Add(this, [this, k](Engine::UIToggle* t) {
                // A toggle that reports being switched off is ignored; otherwise the tab being
                // left could bring its own page back.
                if (t && t->value())
                    ClickTab(k);
            });
    RegisterMessage("ClickConfirm", [this](const Engine::MessageArg&) { ClickConfirm(); });
}

void ActivityRecommandView::SetRecommandData(Model::ConstClientActivityPtr invite,
                                             Model::ConstClientActivityPtr gift, bool isResetPosition) {
    m_invite = std::move(invite);
    m_gift = std::move(gift);
    // The parameters were moved from above and are now empty, so the members must be used from
    // here on. The base view is given the gift activity, not the invite.
    ActivityBaseView::SetData(m_gift, isResetPosition);
    const Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    // SetActive is called with false too, so a mark from an earlier call goes out once nothing can
    // be claimed or the activity is null.
    if (red0)
        red0->SetActive(proxy && m_invite && proxy->CanGetReward(m_invite->id()));
    if (red1)
        red1->SetActive(proxy && m_gift && proxy->CanGetReward(m_gift->id()));
    if (m_labelCode && m_invite) {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // Without a game proxy or player info the id falls back to 0, and the label is still
        // written.
        const uint64_t charId = game && game->playerInfo() ? game->playerInfo()->charId : 0;
        m_labelCode->text(Model::ActivityText(m_invite->desc_l()) + "\n" +
                          Language::GetLanguageById(137000046, std::to_string(charId)));
    }
    if (m_invite && m_template && m_grid) {
        // Rows that can be claimed now go first, and both groups keep their order. If rows 1 and 3
        // of four are claimable, the grid shows 1, 3, 0, 2. A claim still hits the right entry,
        // because the row template sends row.i and not its place in the grid.
        std::vector<Model::ClientData> front, rest;
        for (int i = 0; i < m_invite->values_size(); ++i) {
            Model::ClientData row(*m_invite, i);
            (row.rewardGot == 0 && row.value >= row.maxValue ? front : rest).push_back(std::move(row));
        }
        front.insert(front.end(), rest.begin(), rest.end());
        ActivityEverDayRows::BuildGrid(m_grid.get(), m_template.get(), front,
                                       [](Engine::SceneObject* copy, const Model::ClientData& row) {
                                           if (auto* t = copy->GetComponent<ActivityRecommandTemplate>())
                                               t->SetData(row);
                                       });
    }
    // Only the sources of the first reward entry are shown. With no gift or no rewards the grid is
    // left as it was.
    if (m_gift && m_gift->rewards_size() > 0) {
        const auto& first = m_gift->rewards(0).source();
        ActivityPages::FillRewards(m_gridGift.get(), {first.begin(), first.end()}, 80, true);
    }
}

// An index other than 0 or 1 hides both pages. Nothing is refilled here, as SetRecommandData has
// already filled both.
void ActivityRecommandView::ClickTab(int32_t index) {
    if (page0)
        page0->SetActive(index == 0);
    if (page1)
        page1->SetActive(index == 1);
}

// The third argument carries the typed code, where a row claim leaves it empty. Without a gift
// activity or an input box there is no id or text to send, so the click is dropped.
void ActivityRecommandView::ClickConfirm() {
    if (!m_gift || !input)
        return;
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(m_gift->id(), 0, input->value(), 1);
}

}  // namespace Zel::Activity::View
