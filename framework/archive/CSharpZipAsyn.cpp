#include "framework/archive/CSharpZipAsyn.h"

#include "framework/log/MDebug.h"
#include "framework/res/ResUtil.h"

namespace GameBase::Util {

thread_local CSharpZipAsyn CSharpZipAsyn::m_instance;

void CSharpZipAsyn::UnzipFileAsync(std::shared_ptr<AsyncUnzipFile> file) {
    if (!file)
        return;
    m_worker.Push(std::move(file));  // starts the worker when it is not running
    m_isProcessing = true;
    m_processThread = m_worker.ThreadId();
}

void CSharpZipAsyn::ProcessStart() {
    m_worker.Start();
    m_isProcessing = true;
    m_processThread = m_worker.ThreadId();
}

void CSharpZipAsyn::ProcessEnd() {
    m_worker.Stop();
    m_isProcessing = false;
    m_processThread = {};
}

// What the batch stored is recorded in one manifest write.
void CSharpZipAsyn::AfterBatch() {
    ResMgr::ResUtil::SavePendingManifests();
}

void CSharpZipAsyn::Unzip(std::shared_ptr<AsyncUnzipFile>& job) {
    // A job that throws fails alone; the worker goes on with the next one.
    try {
        CSharpZipHelper helper;
        helper.UnzipFile(&job->m_fileBytes, job->m_outputPath, job->m_onUnzipStart, job->m_onUnzipComplete,
                         job->m_password ? &*job->m_password : nullptr, job->m_onFinishUnzipSingleFile,
                         job->m_onFinishUnzipSingleFolder, job->m_failAct);
    } catch (const std::exception& e) {
        GameBase::MDebug::LogError(std::string("UnzipFileAsync failed: ") + e.what());
        if (job->m_failAct)
            job->m_failAct();
    }
}

}  // namespace GameBase::Util
