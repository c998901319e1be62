/*
 * Resolves one server boss record into the chapter and stage rows it refers to, so that the name
 * builders can work from rows already held.
 */
#include "campaign/mapnew/EpicBossInfo.h"

#include "framework/lang/Language.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::MapNew::Model {

using GameBase::Language::Language;

EpicBossInfo::EpicBossInfo(const Protocol::EpicBoss& boss) {
    mChapterData = ChapterData::GetChapterData(boss.chapterid());
    mHasDefeated = boss.state() != 0;
    // The defeated flag is already set here, but the stage id, quality and stage row keep their
    // defaults when the chapter has no epic bosses.
    if (!mChapterData || mChapterData->epicBossMapId.empty())
        return;
    mMapId = boss.mapid();
    const auto& ids = mChapterData->epicBossMapId;
    // Ids and qualities are parallel lists: with ids {7, 9} and qualities {2, 4}, stage 9 gets
    // quality 4. An unlisted stage keeps quality 0.
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == mMapId && i < mChapterData->epicBossQuality.size()) {
            mBossQuality = mChapterData->epicBossQuality[i];
            break;
        }
    mMapData = MapData::GetMapData(mMapId);
}

std::string EpicBossInfo::ChapterName() const {
    const uint32_t nameId = mChapterData ? mChapterData->nameUIWordsID : 0;
    return Language::GetLanguageById(14844010, ChapterId(), Language::GetLanguageById(nameId));
}

std::string EpicBossInfo::BossName() const {
    const uint32_t nameId = mMapData ? mMapData->bossNameUIWord : 0;
    return Language::GetLanguageById(14844011, Language::GetLanguageById(nameId));
}

}  // namespace Zel::MapNew::Model
