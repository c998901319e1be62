/*
 * Shows one wings row of a hero at a time and steps through the rest. Setting the hero asks
 * HeroPanelRules for a mode, a range and a start position, which are kept in m_mode, minWingsLv,
 * maxWingsLv and currWingsLv. Mode 0 draws through SetWings, where the position is an index into
 * wingsID; other modes draw through ShowLevel, where it is a level counted from one. Both wrap the
 * position before using it, so Page can add its step without checking the ends.
 */
#include "heroscreens/view/HeroWingPreviewView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroPanelRules.h"
#include "hero/model/WingsData.h"
#include "heroscreens/view/StarView.h"
#include "heroscreens/view/WingsText.h"
#include "ui/UIMgr.h"

namespace Zel::Hero::View {

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
}  // namespace

void HeroWingPreviewView::Awake() {
    Bind();
    RegisterMessage("LeftChangeWingsHandler",
                    [this](const Engine::MessageArg&) { LeftChangeWingsHandler(); });
    RegisterMessage("RightChangeWingsHandler",
                    [this](const Engine::MessageArg&) { RightChangeWingsHandler(); });
}

// Reached from Awake and from the hero setter, whichever runs first; m_bound keeps the lookups to
// a single pass.
void HeroWingPreviewView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    BindFigure();
    starView = b.TryGet<StarView>("starView");
    addProperPropertyLabel = b.TryGet<Engine::UILabel>("addProperPropertyLabel");
    wingsName = b.TryGet<Engine::UILabel>("wingsName");
    effect = root->Find("effect");
}

void HeroWingPreviewView::Start() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && effect) {
        Engine::SceneObject* window = ui->Get("ui/hero/wings_view");
        ui->AddEffect(effect.get(), PageEffect, window ? window : gameObject(), false);
    }
    m_started = true;
    // A hero set before Start has had its labels drawn by SetInfo, but in mode 1 the figure was
    // held back until now. Once m_started is true, SetInfo builds it directly.
    if (m_mode == 1 && _heroInfo)
        CreateModel();
}

void HeroWingPreviewView::OnEnable() {
    if (Engine::SceneObject* e = effect.get())
        e->SetActive(false);
}

void HeroWingPreviewView::HeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _heroInfo = std::move(hero);
    if (!_heroInfo)
        return;
    Bind();
    SetInfo();
}

void HeroWingPreviewView::SetInfo() {
    // The conditional yields a temporary copy whose life the reference extends to the end of the
    // function, so a hero without data simply counts as having zero rows.
    const auto& ids = _heroInfo->data ? _heroInfo->data->wingsID : std::vector<uint32_t>{};
    const int32_t mode = Game::GameData::GetGameData().heroWingMode;
    const auto page =
        Model::HeroPanelRules::WingPreviewStart(mode, _heroInfo->WingLv(), static_cast<uint32_t>(ids.size()));
    if (!page) {
        GameBase::MDebug::LogWarning("wings preview: nothing to show for hero " +
                                     std::to_string(_heroInfo->TemplateId()) + " in wings mode " +
                                     std::to_string(mode));
        return;
    }
    m_mode = page->mode;
    minWingsLv = page->minLv;
    maxWingsLv = page->maxLv;
    currWingsLv = page->pos;
    if (m_mode == 0) {
        SetWings();
    } else {
        ShowLevel();
        if (m_started)
            CreateModel();
    }
}

void HeroWingPreviewView::Wrap() {
    // The wrapping rule lives in WingPage; the members are packed into a temporary and only the
    // position is copied back.
    Model::HeroPanelRules::WingPage page{minWingsLv, maxWingsLv, currWingsLv, m_mode};
    page.Wrap();
    currWingsLv = page.pos;
}

void HeroWingPreviewView::SetWings() {
    Wrap();
    const auto& ids = _heroInfo->data->wingsID;
    // The sign is tested before the cast, because a negative position turned into size_t would
    // become a huge number. With three rows, positions 0 to 2 pass and 3 gives null.
    wd = currWingsLv >= 0 && static_cast<size_t>(currWingsLv) < ids.size()
             ? Model::WingsData::GetWingsData(ids[currWingsLv])
             : nullptr;
    // The labels and figure stay as they were, but currWingsLv has already moved, so the next step
    // continues from the new position.
    if (!wd) {
        GameBase::MDebug::LogWarning("wings preview: no wings row at " + std::to_string(currWingsLv));
        return;
    }
    if (StarView* stars = starView.get())
        stars->StarNum(wd->wingsLv);
    if (Engine::UILabel* l = wingsName.get()) {
        l->gameObject()->SetActive(wd->wingsLv != 0);
        l->text(wd->NameWithColor());
    }
    SetText(addProperPropertyLabel.get(),
            WingsText::SubstituteUltimate(WingsText::Describe(*wd, wd->typeList), *_heroInfo));
    CreateModel();
}

void HeroWingPreviewView::ShowLevel() {
    Wrap();
    const auto& ids = _heroInfo->data->wingsID;
    // Levels count from one and rows from zero: level 1 reads ids[0], while level 0 gives row -1
    // and therefore no wings row.
    const int32_t row = currWingsLv - 1;
    wd = row >= 0 && static_cast<size_t>(row) < ids.size() ? Model::WingsData::GetWingsData(ids[row])
                                                           : nullptr;
    if (StarView* stars = starView.get())
        stars->StarNum(static_cast<uint32_t>(currWingsLv));
    if (!wd) {
        GameBase::MDebug::LogWarning("wings preview: no wings row for level " + std::to_string(currWingsLv));
        return;
    }
    SetText(wingsName.get(), wd->NameWithColor());
    SetText(addProperPropertyLabel.get(), WingsText::Describe(*wd, {}));
}

void HeroWingPreviewView::Page(int step) {
    if (!_heroInfo || !_heroInfo->data || maxWingsLv < minWingsLv)
        return;
    currWingsLv += step;
    if (m_mode == 0) {
        SetWings();
    } else {
        ShowLevel();
        // SetWings builds the figure itself, whereas ShowLevel leaves that to its caller.
        CreateModel();
    }
    if (Engine::SceneObject* e = effect.get()) {
        // Switching off first makes the switch on a real change even if the effect from the
        // previous page is still showing.
        e->SetActive(false);
        e->SetActive(true);
    }
}

}  // namespace Zel::Hero::View
