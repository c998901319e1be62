/*
 * Answers a tap on a figure with the next clip of its cycle and the voice that belongs to it.
 * Start fills the voice list and picks the cycle from the body's hero or monster data. Click may
 * hand the tap to a callback or pass it on to PlayAnimat, which moves the one index that clips and
 * voices share.
 */
#include "heroscreens/view/HeroPlayAniAndRotate.h"

#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/MonsterData.h"
#include "ui/UIMgr.h"
#include "ui/sound/SoundMgr.h"

namespace Zel::Hero::View {

Battle::Soldier::SoldierInstance* HeroPlayAniAndRotate::Body() const {
    return si.get();
}

void HeroPlayAniAndRotate::Start() {
    si = GetComponent<Battle::Soldier::SoldierInstance>();
    _aniSound.clear();
    if (si && si->heroInfo) {
        if (const Model::HeroData* d = si->heroInfo->data.get())
            _aniSound = {d->soundShow, d->soundEx, d->soundBattleReady, d->soundBattleWin};
        _isHeroData = true;
    } else if (si && si->monsterData) {
        // The single monster voice is repeated so that both indexes of the enemy cycle find an
        // entry.
        _aniSound.assign(3, si->monsterData->soundEx);
        _isHeroData = false;
    }
}

void HeroPlayAniAndRotate::ClickBehavior() {
    Click(false);
}

void HeroPlayAniAndRotate::Click(bool overUI) {
    // This handler replaces the whole tap, while clickModelAction below runs in addition to the
    // animation.
    if (clickModelActionHandler) {
        clickModelActionHandler();
        return;
    }
    if (clickModelAction) {
        const Battle::Soldier::SoldierInstance* si = Body();
        clickModelAction(si && si->heroInfo ? si->heroInfo->TemplateId() : 0);
    }
    if ((!isUI && overUI) || !Body())
        return;
    PlayAnimat();
}

void HeroPlayAniAndRotate::PlayAnimat() {
    Battle::Soldier::SoldierInstance* si = Body();
    // A tap during a running clip is dropped and leaves the index alone, so no clip is skipped.
    if (!si || !si->IsIdle())
        return;
    const std::vector<std::string>& cycle = _isHeroData ? _aniTestArr : _aniTestArrEnemy;
    // The index moves before it is used: starting from 0, a hero plays skill1, win, combo_skill,
    // then skill1 again.
    if (++_aniIndex >= static_cast<int32_t>(cycle.size()))
        _aniIndex = 0;
    si->PlayAni(cycle[_aniIndex]);
    // A figure without hero or monster data has no voices.
    if (_aniIndex < static_cast<int32_t>(_aniSound.size())) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        UI::SoundMgr::PlayEff(ui ? ui->gameObject() : gameObject(), _aniSound[_aniIndex]);
    }
}

}  // namespace Zel::Hero::View
