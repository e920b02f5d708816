#include "ConversionRunner.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

#include "DesignerHeader.h"
#include "SourceReader.h"

namespace {

std::shared_ptr<const TConversionResult> convert(const std::string& sSource, TModuleOptions module,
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
    result->m_oConversion = TPelmora::convertWithNotes(lines, module);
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

quint64 TConversionRunner::request(std::string sSource, TModuleOptions module) {
  ++m_iNewest;
  if (m_bRunning)
    m_oWaiting = TWaiting{std::move(sSource), std::move(module), m_iNewest};
  else
    start(std::move(sSource), std::move(module), m_iNewest);
  return m_iNewest;
}

void TConversionRunner::start(std::string sSource, TModuleOptions module, quint64 iRequest) {
  m_bRunning = true;
  m_oWatcher.setFuture(QtConcurrent::run(convert, std::move(sSource), std::move(module), iRequest));
}

void TConversionRunner::takeResult() {
  std::shared_ptr<const TConversionResult> result = m_oWatcher.result();
  m_bRunning = false;
  if (m_oWaiting) {
    TWaiting waiting = std::move(*m_oWaiting);
    m_oWaiting.reset();
    start(std::move(waiting.m_sSource), std::move(waiting.m_oModule), waiting.m_iRequest);
  }
  if (result->m_iRequest == m_iNewest) emit finished(result);
}
