#include "history/entry_history.h"

#include "entries/entry_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <git2.h>

#include <memory>

namespace zemta {

namespace {

template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* object) const { Free(object); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;
using Repository = Owned<git_repository, git_repository_free>;
using Index = Owned<git_index, git_index_free>;
using Tree = Owned<git_tree, git_tree_free>;
using TreeEntry = Owned<git_tree_entry, git_tree_entry_free>;
using Commit = Owned<git_commit, git_commit_free>;
using Signature = Owned<git_signature, git_signature_free>;
using Revwalk = Owned<git_revwalk, git_revwalk_free>;
using Blob = Owned<git_blob, git_blob_free>;
using Config = Owned<git_config, git_config_free>;

// The library's state, made once and kept until the program ends: a shutdown
// while another thread (the history's writer) holds its last error would
// strand that thread's error state.
void UseLibrary() {
  struct Library {
    Library() { git_libgit2_init(); }
    ~Library() { git_libgit2_shutdown(); }
  };
  static const Library library;
}

QString LastError(const char* step) {
  const git_error* error = git_error_last();
  return QStringLiteral("%1: %2").arg(QLatin1String(step), error ? QString::fromUtf8(error->message) : QString());
}

// Each commit names the entry it keeps and its characters, so that the list
// of versions needs no blob read.
constexpr char kCharactersTrailer[] = "Characters: ";

qsizetype CharactersOf(const QByteArray& bytes) { return zemta::EntryFile::EditorText(bytes.toStdString()).toUcs4().size(); }

// The characters the commit's message gives for the entry, or -1.
qsizetype CharactersInMessage(const git_commit* commit, const QByteArray& path) {
  const QByteArray message(git_commit_message(commit));
  if (!message.startsWith(path + '\n')) return -1;
  const qsizetype at = message.indexOf(kCharactersTrailer);
  if (at < 0) return -1;
  bool ok = false;
  const qsizetype characters = message.mid(at + qsizetype(sizeof kCharactersTrailer) - 1).trimmed().toLongLong(&ok);
  return ok ? characters : -1;
}

QString CanonicalFolder(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return QDir::cleanPath(canonical.isEmpty() ? QFileInfo(folder).absoluteFilePath() : canonical);
}

QString StoreOf(const QString& workTree) {
  const QByteArray key = QCryptographicHash::hash(workTree.toUtf8(), QCryptographicHash::Sha1).toHex();
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/history/") +
         QString::fromLatin1(key) + QStringLiteral(".git");
}

bool OpenExisting(Repository& repository, const QString& store) {
  git_repository* opened = nullptr;
  const QByteArray storePath = QFile::encodeName(store);
  if (git_repository_open_ext(&opened, storePath.constData(), GIT_REPOSITORY_OPEN_NO_SEARCH, nullptr) != 0)
    return false;
  repository.reset(opened);
  return true;
}

// The repository, made when missing. Its work tree is only named in its
// configuration: libgit2 would put a ".git" file into the manuscript folder.
QString OpenStore(Repository& repository, const QString& store, const QString& workTree) {
  if (OpenExisting(repository, store)) return {};
  git_repository* opened = nullptr;
  const QByteArray storePath = QFile::encodeName(store);
  if (!QDir().mkpath(store)) return QStringLiteral("mkdir: %1").arg(QDir::toNativeSeparators(store));
  if (git_repository_init(&opened, storePath.constData(), 1) != 0) return LastError("init");
  repository.reset(opened);
  git_config* config = nullptr;
  if (git_repository_config(&config, opened) != 0) return LastError("config");
  const Config ownedConfig(config);
  const QByteArray workTreePath = QFile::encodeName(workTree);
  if (git_config_set_bool(config, "core.bare", 0) != 0 ||
      git_config_set_string(config, "core.worktree", workTreePath.constData()) != 0)
    return LastError("config");
  return {};
}

QByteArray BlobBytes(git_repository* repository, const git_oid& id) {
  git_blob* blob = nullptr;
  if (git_blob_lookup(&blob, repository, &id) != 0) return {};
  const Blob owned(blob);
  return QByteArray(static_cast<const char*>(git_blob_rawcontent(blob)),
                    static_cast<qsizetype>(git_blob_rawsize(blob)));
}

// The newest commit's tree, which names every entry ever kept: the index
// only ever gains paths.
Tree HeadTree(git_repository* repository) {
  git_oid headId;
  git_commit* head = nullptr;
  git_tree* tree = nullptr;
  if (git_reference_name_to_id(&headId, repository, "HEAD") != 0 || git_commit_lookup(&head, repository, &headId) != 0)
    return Tree();
  const Commit ownedHead(head);
  if (git_commit_tree(&tree, head) != 0) return Tree();
  return Tree(tree);
}

struct DeletedWalk {
  QString workTree;
  git_repository* repository;
  std::vector<DeletedEntry> found;
};

int CollectDeleted(const char* folder, const git_tree_entry* entry, void* payload) {
  if (git_tree_entry_type(entry) != GIT_OBJECT_BLOB) return 0;
  auto& walk = *static_cast<DeletedWalk*>(payload);
  const QString path =
      walk.workTree + QLatin1Char('/') + QString::fromUtf8(folder) + QString::fromUtf8(git_tree_entry_name(entry));
  if (!QFileInfo::exists(path)) walk.found.push_back({path, BlobBytes(walk.repository, *git_tree_entry_id(entry))});
  return 0;
}

QString CommitTree(git_repository* repository, const git_oid& treeId, const QString& message) {
  git_tree* tree = nullptr;
  if (git_tree_lookup(&tree, repository, &treeId) != 0) return LastError("tree");
  const Tree ownedTree(tree);
  git_signature* signature = nullptr;
  if (git_signature_now(&signature, "Zemta", "zemta@localhost") != 0) return LastError("signature");
  const Signature ownedSignature(signature);
  git_oid parentId;
  git_commit* parent = nullptr;
  if (git_reference_name_to_id(&parentId, repository, "HEAD") == 0 &&
      git_commit_lookup(&parent, repository, &parentId) != 0)
    return LastError("parent");
  const Commit ownedParent(parent);
  const git_commit* parents[] = {parent};
  git_oid commitId;
  const QByteArray text = message.toUtf8();
  if (git_commit_create(&commitId, repository, "HEAD", signature, signature, nullptr, text.constData(), tree,
                        parent ? 1 : 0, parents) != 0)
    return LastError("commit");
  return {};
}

}  // namespace

EntryHistory::EntryHistory(const QString& entryPath, const QString& manuscriptFolder) {
  UseLibrary();
  const QFileInfo entry(entryPath);
  const QString folder = CanonicalFolder(manuscriptFolder);
  const QString entryFolder = CanonicalFolder(entry.absolutePath());
  const QString inFolder = QDir(folder).relativeFilePath(entryFolder + QLatin1Char('/') + entry.fileName());
  const bool inside = !manuscriptFolder.isEmpty() && !inFolder.startsWith(QLatin1String("../"));
  m_workTree = inside ? folder : entryFolder;
  m_relativePath = inside ? inFolder : entry.fileName();
}

EntryHistory::~EntryHistory() = default;

QString EntryHistory::Store() const { return StoreOf(m_workTree); }

QString EntryHistory::RelativePath() const { return m_relativePath; }

QString EntryHistory::Keep(const QByteArray& bytes) const {
  Repository repository;
  if (QString error = OpenStore(repository, Store(), m_workTree); !error.isEmpty()) return error;
  git_index* opened = nullptr;
  if (git_repository_index(&opened, repository.get()) != 0) return LastError("index");
  const Index index(opened);
  const QByteArray path = m_relativePath.toUtf8();
  git_oid blobId;
  if (git_odb_hash(&blobId, bytes.constData(), static_cast<size_t>(bytes.size()), GIT_OBJECT_BLOB) != 0)
    return LastError("hash");
  const git_index_entry* kept = git_index_get_bypath(index.get(), path.constData(), 0);
  if (kept && git_oid_equal(&kept->id, &blobId)) return {};
  git_index_entry entry{};
  entry.mode = GIT_FILEMODE_BLOB;
  entry.path = path.constData();
  git_oid treeId;
  if (git_index_add_from_buffer(index.get(), &entry, bytes.constData(), static_cast<size_t>(bytes.size())) != 0 ||
      git_index_write_tree(&treeId, index.get()) != 0 || git_index_write(index.get()) != 0)
    return LastError("index");
  const QString message =
      QStringLiteral("%1\n\n%2%3\n").arg(m_relativePath, QLatin1String(kCharactersTrailer)).arg(CharactersOf(bytes));
  return CommitTree(repository.get(), treeId, message);
}

std::vector<EntryVersion> EntryHistory::Versions() const {
  std::vector<EntryVersion> versions;
  Repository repository;
  if (!OpenExisting(repository, Store())) return versions;
  git_revwalk* walk = nullptr;
  if (git_revwalk_new(&walk, repository.get()) != 0) return versions;
  const Revwalk ownedWalk(walk);
  // One line of commits: their order, not their times, which may share a second.
  git_revwalk_sorting(walk, GIT_SORT_TOPOLOGICAL);
  if (git_revwalk_push_head(walk) != 0) return versions;
  const QByteArray path = m_relativePath.toUtf8();
  git_oid commitId;
  while (git_revwalk_next(&commitId, walk) == 0) {
    git_commit* commit = nullptr;
    git_tree* tree = nullptr;
    git_tree_entry* entry = nullptr;
    if (git_commit_lookup(&commit, repository.get(), &commitId) != 0) continue;
    const Commit ownedCommit(commit);
    if (git_commit_tree(&tree, commit) != 0) continue;
    const Tree ownedTree(tree);
    if (git_tree_entry_bypath(&entry, tree, path.constData()) != 0) continue;
    const TreeEntry ownedEntry(entry);
    const QByteArray blob(reinterpret_cast<const char*>(git_tree_entry_id(entry)->id), GIT_OID_RAWSZ);
    // Commits of other entries carry this one unchanged: the version is as old as its oldest commit.
    if (versions.empty() || versions.back().blob != blob) versions.push_back({{}, -1, blob});
    versions.back().time = QDateTime::fromSecsSinceEpoch(git_commit_time(commit));
    if (const qsizetype characters = CharactersInMessage(commit, path); characters >= 0)
      versions.back().characters = characters;
  }
  // Commits written by another program say nothing of the characters.
  for (EntryVersion& version : versions)
    if (version.characters < 0) version.characters = CharactersOf(Bytes(version));
  return versions;
}

QByteArray EntryHistory::Bytes(const EntryVersion& version) const {
  Repository repository;
  if (!OpenExisting(repository, Store()) || version.blob.size() != GIT_OID_RAWSZ) return {};
  git_oid id;
  git_oid_fromraw(&id, reinterpret_cast<const unsigned char*>(version.blob.constData()));
  return BlobBytes(repository.get(), id);
}

std::vector<DeletedEntry> EntryHistory::DeletedEntries(const QString& manuscriptFolder) {
  UseLibrary();
  DeletedWalk walk{CanonicalFolder(manuscriptFolder), nullptr, {}};
  Repository repository;
  if (!OpenExisting(repository, StoreOf(walk.workTree))) return {};
  const Tree tree = HeadTree(repository.get());
  if (!tree) return {};
  walk.repository = repository.get();
  git_tree_walk(tree.get(), GIT_TREEWALK_PRE, CollectDeleted, &walk);
  return std::move(walk.found);
}

}  // namespace zemta
