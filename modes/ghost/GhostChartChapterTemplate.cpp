/*
 * Fills one chapter row and answers its tap. Awake binds the widgets by child name, Init stores
 * the chapter's data and writes the fixed texts, and SetInfo then picks the locked or the opened
 * look from the proxy's chapter dictionary. SetInfo can run again on its own when activations
 * change, and the tap handler relies on the isLock value it left behind.
 */
#include "modes/ghost/GhostChartChapterTemplate.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIProgressBar.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostDiagramView.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostUtil.h"
#include "ui/Alert.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostChartChapterTemplate::Awake() {
    RegisterMessage("ClickChapterHandler", [this](const Engine::MessageArg&) { ClickChapterHandler(); });
    Engine::UIBinder b(gameObject());
    lockObject = b.root()->Find("lock");
    chapterName = b.TryGet<Engine::UILabel>("name");
    chapterIndex = b.TryGet<Engine::UILabel>("index");
    chapterActiveCount = b.TryGet<Engine::UILabel>("activeCaption");
    activeCount = b.TryGet<Engine::UILabel>("activeCount");
    restrictionDesc = b.TryGet<Engine::UILabel>("restriction");
    slider = b.TryGet<Engine::UIProgressBar>("slider");
    bgTexture = b.TryGet<Engine::UITexture>("bg");
    bgStarLineTexture = b.TryGet<Engine::UITexture>("starLine");
}

void GhostChartChapterTemplate::Init(uint32_t chapterId,
                                     const std::vector<Model::GhostZhentuData::Ptr>& rows) {
    m_chapterId = chapterId;
    zhenTuDataList = rows;
    Texture(bgStarLineTexture.get(), "texture/lingzhentu");
    // Adding 3 rather than subtracting 1 keeps the unsigned sum from wrapping at 0: chapter 1
    // gives 4 % 4 = 0, chapter 6 gives 9 % 4 = 1. The size test keeps the index in range, since
    // the list is a public member that can be changed.
    if (Engine::UITexture* line = bgStarLineTexture.get(); line && charpterBGColorList.size() == 4)
        line->color(charpterBGColorList[(chapterId + 3) % 4]);  // chapter ids start at 1
    // Name, number and picture all come from the first data row, so without one the method ends
    // before SetInfo and isLock keeps its value.
    if (zhenTuDataList.empty() || !zhenTuDataList.front())
        return;
    const Model::GhostZhentuData& first = *zhenTuDataList.front();
    Texture(bgTexture.get(), "texture" + first.icon);
    Text(chapterName, Language::GetLanguageById(first.ChapterName));
    Text(chapterIndex, Language::GetLanguageById(WordIndex, first.chapter));
    Text(chapterActiveCount, Language::GetLanguageById(WordActiveCaption));
    SetInfo(chapterId);
}

void GhostChartChapterTemplate::SetInfo(uint32_t chapterId) {
    Text(restrictionDesc, "");
    size_t activated = 0;
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    if (proxy)
        if (auto it = proxy->DiagramChapterDic().find(chapterId); it != proxy->DiagramChapterDic().end()) {
            // Being a key of the dictionary is what opens a chapter, even with no activated
            // diagram yet. Nothing in this class locks the row again.
            isLock = false;
            activated = it->second.size();
        }
    Show(lockObject, isLock);
    ShowWidget(slider.get(), !isLock);
    ShowWidget(activeCount.get(), !isLock);
    ShowWidget(chapterActiveCount.get(), !isLock);
    if (isLock) {
        Text(restrictionDesc,
             GhostUtil::GetRestricDesc(zhenTuDataList.empty() ? nullptr : zhenTuDataList.front().get()));
        return;
    }
    const size_t total = zhenTuDataList.size();
    // The casts avoid integer division: 3 activated of 12 give 0.25, where whole numbers would
    // give 0. A chapter without diagrams shows an empty bar instead of dividing by zero.
    if (Engine::UIProgressBar* bar = slider.get())
        bar->value(total == 0 ? 0.0f : static_cast<float>(activated) / static_cast<float>(total));
    Text(activeCount, Language::GetLanguageById(WordProgress, activated, total));
}

float GhostChartChapterTemplate::Progress() const {
    const Engine::UIProgressBar* bar = slider.get();
    return bar ? bar->value() : 0.0f;
}

void GhostChartChapterTemplate::ClickChapterHandler() {
    if (isLock) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordLocked));
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<GhostDiagramView>(GhostDiagramView::PrefabPath))
            view->SetInfo(zhenTuDataList);
}

}  // namespace Zel::Ghost::View
