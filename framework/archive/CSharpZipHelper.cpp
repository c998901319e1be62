/*
 * Unpacks and writes zip archives through libzip. Both UnzipFile overloads wrap their input in a
 * zip source and hand it to Unzip, which checks each entry name with SafeEntryPath and copies the
 * contents to disk through the shared buffer. Zip opens the output archive and walks its paths
 * with ZipDirectory and ZipFile, which only enter names and sources; libzip reads and compresses
 * the files when Zip closes the archive, so they must stay in place until then. Outcomes go to the
 * caller as a bool and through the optional callbacks.
 */
#include "framework/archive/CSharpZipHelper.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/log/MDebug.h"

namespace GameBase::Util {

namespace fs = std::filesystem;

namespace {

std::string Slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Gives the failure callback one text for a whole path list: "a" and "b" become "[a,b]", a null
// list "[]".
std::string JoinNames(const std::vector<std::string>* paths) {
    std::string out = "[";
    if (paths)
        for (size_t i = 0; i < paths->size(); ++i) out += (i ? "," : "") + (*paths)[i];
    return out + "]";
}

}  // namespace

struct CSharpZipHelper::Source {
    // Owned by the caller until zip_open_from_source succeeds; from then on the archive frees it.
    zip_source_t* source = nullptr;
    std::string error;
};

// What one Zip call passes down the folder recursion. The pointers borrow Zip's own arguments and
// are valid only during that call. The callback pointers are always set but may point to an empty
// function, so the code tests *w.failAct, not w.failAct; the password pointer itself may be null.
struct CSharpZipHelper::Writer {
    zip_t* archive = nullptr;
    int level = 0;
    const std::string* password = nullptr;
    const FilterChecker* filterChecker = nullptr;
    const NameAction* singleFileSuccessAct = nullptr;
    const NameAction* failAct = nullptr;
};

CSharpZipHelper::CSharpZipHelper() : buff(BufferSize) {}

// Strips leading slashes and keeps a trailing one, since Unzip recognises folders by it:
// "/pack/res/" is checked as "pack/res" and returned as "pack/res/". A name made only of slashes
// gives an empty result, as does one with a colon.
std::string CSharpZipHelper::SafeEntryPath(std::string_view entryName) {
    size_t start = entryName.find_first_not_of('/');
    if (start == std::string_view::npos)
        return {};
    std::string_view rest = entryName.substr(start);
    bool folder = !rest.empty() && rest.back() == '/';
    std::string_view body = folder ? rest.substr(0, rest.size() - 1) : rest;
    if (!Engine::Resources::IsSafePath(body) || body.find(':') != std::string_view::npos)
        return {};
    return std::string(rest);
}

bool CSharpZipHelper::UnzipFile(const std::string* fileBytes, const std::string& outputPath,
                                const StartAction& onUnzipStart, const Action& onUnzipComplete,
                                const std::string* password, const NameAction& onFinishUnzipSingleFile,
                                const NameAction& onFinishUnzipSingleFolder, const Action& failAct) {
    if (!fileBytes || outputPath.empty()) {
        if (failAct)
            failAct();
        return false;
    }
    zip_error_t err;
    zip_error_init(&err);
    Source source;
    // The 0 tells libzip neither to copy nor to free the bytes, so they must outlive the archive;
    // they do, because Unzip closes it before returning.
    source.source = zip_source_buffer_create(fileBytes->data(), fileBytes->size(), 0, &err);
    zip_error_fini(&err);
    if (!source.source) {
        if (failAct)
            failAct();
        return false;
    }
    return Unzip(source, outputPath, onUnzipStart, onUnzipComplete, password, onFinishUnzipSingleFile,
                 onFinishUnzipSingleFolder, failAct);
}

bool CSharpZipHelper::UnzipFile(const std::string& filePathName, const std::string& outputPath,
                                const StartAction& onUnzipStart, const Action& onUnzipComplete,
                                const std::string* password, const NameAction& onFinishUnzipSingleFile,
                                const NameAction& onFinishUnzipSingleFolder, const Action& failAct) {
    if (filePathName.empty() || outputPath.empty()) {
        if (failAct)
            failAct();
        return false;
    }
    zip_error_t err;
    zip_error_init(&err);
    Source source;
    // Offset 0 and length -1 select the whole file.
    source.source = zip_source_file_create(filePathName.c_str(), 0, -1, &err);
    zip_error_fini(&err);
    if (!source.source) {
        if (failAct)
            failAct();
        return false;
    }
    return Unzip(source, outputPath, onUnzipStart, onUnzipComplete, password, onFinishUnzipSingleFile,
                 onFinishUnzipSingleFolder, failAct);
}

// Takes over the source on every path. Files written before a failure stay in the output folder.
bool CSharpZipHelper::Unzip(Source& source, const std::string& outputPathIn, const StartAction& onUnzipStart,
                            const Action& onUnzipComplete, const std::string* password,
                            const NameAction& onFinishUnzipSingleFile,
                            const NameAction& onFinishUnzipSingleFolder, const Action& failAct) {
    // Returns false so that each error path can end in one return statement. A null archive means
    // that none was opened and the caller has already freed the source.
    auto fail = [&](zip_t* archive, const std::string& why) {
        if (archive)
            zip_discard(archive);
        MDebug::LogWarning("UnzipFile failed: " + why);
        if (failAct)
            failAct();
        return false;
    };
    const std::string outputPath = Slashes(outputPathIn);
    std::error_code ec;
    fs::create_directories(outputPath, ec);
    if (ec || !fs::is_directory(outputPath)) {
        zip_source_free(source.source);
        return fail(nullptr, "cannot create " + outputPath);
    }
    zip_error_t err;
    zip_error_init(&err);
    // ZIP_CHECKCONS makes libzip compare the archive's headers and refuse inconsistent ones here,
    // before any entry is written.
    zip_t* archive = zip_open_from_source(source.source, ZIP_RDONLY | ZIP_CHECKCONS, &err);
    std::string openError = zip_error_strerror(&err);
    zip_error_fini(&err);
    if (!archive) {
        zip_source_free(source.source);
        return fail(nullptr, "not a zip archive: " + openError);
    }
    if (password && !password->empty())
        zip_set_default_password(archive, password->c_str());

    // Turns an exception from a start, file or folder callback into an ordinary failure, so the
    // archive is still released.
    try {
        if (onUnzipStart)
            onUnzipStart(0);
        zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* rawName = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
            if (!rawName || !*rawName)
                continue;
            std::string name = rawName;
            std::string relative = SafeEntryPath(name);
            // A refused entry is only skipped; the remaining ones are unpacked and the call can
            // still succeed.
            if (relative.empty()) {
                MDebug::LogWarning("UnzipFile: entry refused, it would leave the output folder: " + name);
                continue;
            }
            // Relies on relative having no leading slash: joining an absolute path would discard
            // outputPath.
            fs::path target = fs::path(outputPath) / relative;
            if (relative.back() == '/') {
                fs::create_directories(target, ec);
                // The callback gets the name as stored in the archive, leading slash included, not
                // the path on disk.
                if (onFinishUnzipSingleFolder)
                    onFinishUnzipSingleFolder(name);
                continue;
            }
            // An archive may list a file before its folder or leave the folder out. If this fails,
            // opening the file below fails and reports it.
            fs::create_directories(target.parent_path(), ec);
            zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            // The message is built before fail discards the archive that owns the error text.
            if (!entry)
                return fail(archive, "cannot open entry " + name + ": " + zip_strerror(archive));
            std::ofstream out(target, std::ios::binary | std::ios::trunc);
            if (!out) {
                zip_fclose(entry);
                return fail(archive, "cannot write " + target.string());
            }
            std::fill(buff.begin(), buff.end(), 0);
            for (;;) {
                // Returns the number of bytes read, 0 at the end and a negative number on error.
                // With full reads, an entry of 1200000 bytes arrives as 524288, 524288 and 151424
                // bytes, then 0.
                zip_int64_t n = zip_fread(entry, buff.data(), buff.size());
                if (n < 0) {
                    // Copied first, because zip_fclose frees the entry that holds the text.
                    std::string why = zip_file_strerror(entry);
                    zip_fclose(entry);
                    return fail(archive, "cannot read entry " + name + ": " + why);
                }
                if (n == 0)
                    break;
                out.write(buff.data(), n);
            }
            zip_fclose(entry);
            // Flushing before the test brings out write errors, such as a full disk, that would
            // otherwise stay hidden in the stream's buffer until after the file was reported as
            // finished.
            out.flush();
            if (!out)
                return fail(archive, "cannot write " + target.string());
            out.close();
            if (onFinishUnzipSingleFile)
                onFinishUnzipSingleFile(name);
        }
    } catch (const std::exception& e) {
        return fail(archive, e.what());
    }
    // Nothing was changed, so the archive is dropped without writing; this also frees the source.
    zip_discard(archive);
    // Runs outside the try block, so an exception from it reaches the caller.
    if (onUnzipComplete)
        onUnzipComplete();
    return true;
}

bool CSharpZipHelper::Zip(const std::string& fileOrDirectory, const std::string& outputPathName, int zipLevel,
                          const std::string* password, const CompleteZipAction& completeAct,
                          const FilterChecker& filterChecker, const NameAction& singleFileSuccessAct,
                          const NameAction& failAct) {
    std::vector<std::string> one{fileOrDirectory};
    return Zip(&one, outputPathName, zipLevel, password, completeAct, filterChecker, singleFileSuccessAct,
               failAct);
}

bool CSharpZipHelper::Zip(const std::vector<std::string>* fileOrDirectoryArray,
                          const std::string& outputPathName, int zipLevel, const std::string* password,
                          const CompleteZipAction& completeAct, const FilterChecker& filterChecker,
                          const NameAction& singleFileSuccessAct, const NameAction& failAct) {
    m_zippedFileNameList.clear();
    // A null list fails without calling failAct.
    if (!fileOrDirectoryArray)
        return false;
    if (outputPathName.empty()) {
        if (failAct)
            failAct(JoinNames(fileOrDirectoryArray));
        return false;
    }
    int err = 0;
    // ZIP_TRUNCATE ignores what an existing file holds, but the disk is not touched until
    // zip_close.
    zip_t* archive = zip_open(outputPathName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!archive) {
        Engine::Log::Error("Zip exception, cannot create " + outputPathName);
        if (failAct)
            failAct(JoinNames(fileOrDirectoryArray));
        return false;
    }
    // The level is clamped, so 12 becomes 9 and -1 becomes 0; libzip takes 0 as its default level,
    // not as "no compression".
    Writer w{archive, std::clamp(zipLevel, 0, 9), password, &filterChecker, &singleFileSuccessAct, &failAct};
    for (const std::string& path : *fileOrDirectoryArray) {
        std::error_code ec;
        bool ok = false;
        if (fs::is_directory(path, ec))
            ok = ZipDirectory(w, path, "");
        else if (fs::is_regular_file(path, ec))
            ok = ZipFile(w, path, "");
        // A path that is neither a folder nor a regular file also ends here. failAct gets the
        // top-level path, possibly after ZipFile or ZipDirectory has already reported the exact
        // item.
        if (!ok) {
            zip_discard(archive);
            if (failAct)
                failAct(path);
            return false;
        }
    }
    // The files are read, compressed and written here. A failed close leaves the archive open, so
    // it must still be discarded, after its error text has been used.
    if (zip_close(archive) != 0) {
        Engine::Log::Error(std::string("Zip exception, ") + zip_strerror(archive));
        zip_discard(archive);
        if (failAct)
            failAct(JoinNames(fileOrDirectoryArray));
        return false;
    }
    if (completeAct)
        completeAct(m_zippedFileNameList, outputPathName);
    // After a success zippedFileNameList() is therefore empty, and the names must be taken in
    // completeAct.
    m_zippedFileNameList.clear();
    return true;
}

// Adds the folder's own entry, then its files, then its subfolders. With an empty parent,
// "/data/res/" gives relName "/res" and the entry "/res/", and its file a.txt becomes
// "/res/a.txt". Trailing slashes go first because the filename of "res/" would be empty.
bool CSharpZipHelper::ZipDirectory(Writer& w, const std::string& folderIn, const std::string& parentRelPath) {
    std::string folder = Slashes(folderIn);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string relName = Slashes(parentRelPath) + "/" + fs::path(folder).filename().string();
    std::string entryName = relName + "/";
    // A rejected folder leaves out its whole subtree and does not count as a failure.
    if (*w.filterChecker && !(*w.filterChecker)(entryName))
        return true;
    if (zip_dir_add(w.archive, entryName.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
        if (*w.failAct)
            (*w.failAct)(folder);
        return false;
    }
    std::vector<fs::path> files, folders;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec))
        (e.is_directory(ec) ? folders : files).push_back(e.path());
    // directory_iterator has no defined order; sorting gives the same entry order on every run.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (auto& f : files) ZipFile(w, f.string(), relName);
    for (auto& d : folders)
        if (!ZipDirectory(w, d.string(), relName))
            return false;
    return true;
}

bool CSharpZipHelper::ZipFile(Writer& w, const std::string& file, const std::string& parentRelPath) {
    std::string entryName = Slashes(parentRelPath) + "/" + fs::path(file).filename().string();
    if (*w.filterChecker && !(*w.filterChecker)(entryName))
        return true;
    zip_source_t* src = zip_source_file(w.archive, file.c_str(), 0, -1);
    if (!src) {
        if (*w.failAct)
            (*w.failAct)(file);
        return false;
    }
    // On success the archive owns src; on failure it must be freed here. ZIP_FL_OVERWRITE lets a
    // later file replace an entry of the same name: top-level paths "x/a.txt" and "y/a.txt" both
    // become "/a.txt", and the second wins.
    zip_int64_t index = zip_file_add(w.archive, entryName.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(src);
        if (*w.failAct)
            (*w.failAct)(file);
        return false;
    }
    zip_set_file_compression(w.archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                             static_cast<zip_uint32_t>(w.level));
    // Encrypts the contents only; entry names stay readable without the password.
    if (w.password && !w.password->empty())
        zip_file_set_encryption(w.archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                w.password->c_str());
    // Records the source path, not the entry name. At this point the file is only entered; its
    // contents are read at zip_close, which can still fail after singleFileSuccessAct has run.
    m_zippedFileNameList.push_back(file);
    if (*w.singleFileSuccessAct)
        (*w.singleFileSuccessAct)(file);
    return true;
}

}  // namespace GameBase::Util
