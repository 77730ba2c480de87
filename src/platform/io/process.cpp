#include "platform/io/process.h"

#include "platform/io/native_path.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>

#include <unordered_map>

// A QProcess kills its child when it is destroyed, and the generator must run
// on after Zemta quits. So a started QProcess has no parent and is deleted only
// after its child finished; one still running at exit is deliberately never
// destroyed, and stays listed among the running ones (so no leak checker takes
// it for lost). Its output goes to a file (or where Zemta's goes) and its input
// is empty, so no pipe to Zemta remains to break when Zemta ends.
namespace platform {

namespace {

long long g_lastId = 0;

// Whether StopProcess asked the run to end, carried by its QProcess.
constexpr char kStoppedProperty[] = "zemtaStopped";
// A run asked to end that has not ended after this long is killed.
constexpr int kStopGraceMs = 3000;

// The running ones by the id of their start. Never destroyed itself: at exit it
// still holds the runs that outlive Zemta.
std::unordered_map<long long, QProcess*>& RunningProcesses() {
  static auto* running = new std::unordered_map<long long, QProcess*>;
  return *running;
}

// Queued on the user-interface thread, so the caller knows the id of a start
// before any of its events arrive.
void Deliver(const ProcessReceiver& receiver, const ProcessEvent& event) {
  if (!receiver) return;
  const auto notify = [receiver, event] { receiver(event); };
  if (QCoreApplication::instance() == nullptr) {
    notify();
    return;
  }
  QMetaObject::invokeMethod(QCoreApplication::instance(), notify, Qt::QueuedConnection);
}

ProcessEvent Failure(long long id, StartFailure failure) {
  ProcessEvent event;
  event.kind = ProcessEvent::FailedToStart;
  event.id = id;
  event.failure = failure;
  return event;
}

// QProcess says only that the start failed: what stands at the program's path
// tells why, and a program that is there failed for another reason.
StartFailure WhyNotStarted(const CString& program) {
  switch (CheckProgram(program)) {
    case ProgramFault::None: return StartFailure::Other;
    case ProgramFault::NotFound:
    case ProgramFault::IsFolder: return StartFailure::ProgramNotFound;
    case ProgramFault::NotExecutable: return StartFailure::NotExecutable;
  }
  return StartFailure::Other;
}

// The header goes in before the child's first byte; the child's two streams
// share one handle, so they keep their order in the one file (two handles
// opened to append each keep a position of their own on Windows, and write
// over each other).
bool PrepareOutputFile(const ProcessRequest& request, QProcess& process) {
  if (request.outputFile.empty()) {
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    return true;
  }
  if (!AppendToOutputFile(request.outputFile, request.outputHeader)) return false;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardOutputFile(ToNativePath(request.outputFile), QIODevice::Append);
  return true;
}

QProcess* MakeProcess(const ProcessRequest& request) {
  auto* process = new QProcess();
  process->setProgram(ToNativePath(request.program));
  QStringList arguments;
  for (const CString& argument : request.arguments) arguments.append(ToNativeArgument(argument));
  process->setArguments(arguments);
  if (!request.workingFolder.empty()) process->setWorkingDirectory(ToNativePath(request.workingFolder));
  process->setStandardInputFile(QProcess::nullDevice());
  return process;
}

}  // namespace

long long StartProcess(const ProcessRequest& request, ProcessReceiver receiver) {
  const long long id = ++g_lastId;
  if (request.program.empty()) {
    Deliver(receiver, Failure(id, StartFailure::NoProgram));
    return -1;
  }
  QProcess* process = MakeProcess(request);
  if (!PrepareOutputFile(request, *process)) {
    delete process;
    ProcessEvent failure = Failure(id, StartFailure::OutputNotWritable);
    failure.outputFile = request.outputFile;
    Deliver(receiver, failure);
    return -1;
  }
  QObject::connect(process, &QProcess::finished, process,
                   [process, id, receiver](int exitCode, QProcess::ExitStatus status) {
                     ProcessEvent event;
                     event.kind = ProcessEvent::Finished;
                     event.id = id;
                     event.exitCode = exitCode;
                     event.crashed = status == QProcess::CrashExit;
                     event.stopped = process->property(kStoppedProperty).toBool();
                     Deliver(receiver, event);
                     RunningProcesses().erase(id);
                     process->deleteLater();
                   });
  process->start();
  // This waits for the program to be loaded, never for it to end.
  if (!process->waitForStarted()) {
    const StartFailure failure = WhyNotStarted(request.program);
    delete process;
    Deliver(receiver, Failure(id, failure));
    return -1;
  }
  RunningProcesses().emplace(id, process);
  ProcessEvent started;
  started.id = id;
  Deliver(receiver, started);
  return id;
}

bool StopProcess(long long id) {
  const auto found = RunningProcesses().find(id);
  if (found == RunningProcesses().end()) return false;
  QProcess* process = found->second;
  process->setProperty(kStoppedProperty, true);
  process->terminate();
  // The process is the timer's context: once it finished and went, no kill comes.
  // A coarse timer could kill up to 5% early.
  QTimer::singleShot(kStopGraceMs, Qt::PreciseTimer, process, [process] { process->kill(); });
  return true;
}

bool AppendToOutputFile(const CString& path, std::string_view bytes) {
  QFile file(ToNativePath(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  const auto size = static_cast<qint64>(bytes.size());
  return file.write(bytes.data(), size) == size && file.flush();
}

ProgramFault CheckProgram(const CString& program) {
  QString native = ToNativePath(program);
  if (!native.contains(QLatin1Char('/')) && !QFileInfo(native).exists()) {
    native = QStandardPaths::findExecutable(native);
    if (native.isEmpty()) return ProgramFault::NotFound;
  }
  const QFileInfo file(native);
  if (file.isDir()) return ProgramFault::IsFolder;
  if (!file.exists()) return ProgramFault::NotFound;
  return file.isExecutable() ? ProgramFault::None : ProgramFault::NotExecutable;
}

}  // namespace platform
