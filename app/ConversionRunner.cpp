#include "ConversionRunner.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

#include "DesignerHeader.h"
#include "SourceReader.h"

namespace {

// The module converted within its project: the others as read, this one
// as the editor holds it.
TPelmoraConversion convertInProject(const TProjectContext& project, std::vector<std::string> lstLines,
                                    const TModuleOptions& module) {
  std::vector<TProjectModule> modules = project.lstModules;
  modules[project.iModule].lstLines = std::move(lstLines);
  TModuleConversion converted =
      std::move(TPelmoraProject::convert(modules, {.bExact = module.bExact}).lstModules[project.iModule]);
  if (converted.oError) throw *converted.oError;
  return std::move(converted.oConversion);
}

std::shared_ptr<const TConversionResult> convert(const std::string& sSource, TModuleOptions module,
                                                 std::shared_ptr<const TProjectContext> project,
                                                 quint64 iRequest) {
  auto result = std::make_shared<TConversionResult>();
  result->m_iRequest = iRequest;
  QElapsedTimer timer;
  timer.start();
  result->m_lstSource = splitLines(sSource);
  try {
    // A class module pasted whole converts as its file would: its designer
    // header is no code, and blank lines in its place keep the lines counted
    // as the editor counts them.
    std::vector<std::string> lines = result->m_lstSource;
    const int headerLines = dropClassHeader(lines, module);
    lines.insert(lines.begin(), static_cast<size_t>(headerLines), std::string());
    result->m_oConversion = project ? convertInProject(*project, std::move(lines), module)
                                    : TPelmora::convertWithNotes(lines, module);
  } catch (const TPelmoraException& e) {
    result->m_oError = e;
  } catch (const std::exception& e) {
    // Running out of memory, say: told like a conversion error.
    result->m_oError = TPelmoraException(e.what());
  }
  result->m_iMilliseconds = timer.elapsed();
  return result;
}

}  // namespace

TConversionRunner::TConversionRunner(QObject* parent) : QObject(parent) {
  connect(&m_oWatcher, &QFutureWatcherBase::finished, this, &TConversionRunner::takeResult);
}

// A conversion still running is waited for: it uses nothing of the window,
// but the program must not end under it.
TConversionRunner::~TConversionRunner() { m_oWatcher.waitForFinished(); }

quint64 TConversionRunner::request(std::string sSource, TModuleOptions module,
                                   std::shared_ptr<const TProjectContext> project) {
  ++m_iNewest;
  TWaiting request{std::move(sSource), std::move(module), std::move(project), m_iNewest};
  if (m_bRunning)
    m_oWaiting = std::move(request);
  else
    start(std::move(request));
  return m_iNewest;
}

void TConversionRunner::start(TWaiting request) {
  m_bRunning = true;
  m_oWatcher.setFuture(QtConcurrent::run(convert, std::move(request.m_sSource), std::move(request.m_oModule),
                                         std::move(request.m_pProject), request.m_iRequest));
}

void TConversionRunner::takeResult() {
  std::shared_ptr<const TConversionResult> result = m_oWatcher.result();
  m_bRunning = false;
  if (m_oWaiting) {
    TWaiting waiting = std::move(*m_oWaiting);
    m_oWaiting.reset();
    start(std::move(waiting));
  }
  if (result->m_iRequest == m_iNewest) emit finished(result);
}
