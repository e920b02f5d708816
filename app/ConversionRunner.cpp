#include "ConversionRunner.h"

#include <QElapsedTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>

#include "SourceReader.h"

namespace {

std::shared_ptr<const TConversionResult> convert(const std::string& sSource, quint64 iRequest) {
  auto result = std::make_shared<TConversionResult>();
  result->m_iRequest = iRequest;
  QElapsedTimer timer;
  timer.start();
  result->m_lstSource = splitLines(sSource);
  try {
    result->m_oConversion = TPelmora::convertWithNotes(result->m_lstSource);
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

quint64 TConversionRunner::request(std::string sSource) {
  ++m_iNewest;
  if (m_bRunning)
    m_oWaiting = TWaiting{std::move(sSource), m_iNewest};
  else
    start(std::move(sSource), m_iNewest);
  return m_iNewest;
}

void TConversionRunner::start(std::string sSource, quint64 iRequest) {
  m_bRunning = true;
  m_oWatcher.setFuture(QtConcurrent::run(convert, std::move(sSource), iRequest));
}

void TConversionRunner::takeResult() {
  std::shared_ptr<const TConversionResult> result = m_oWatcher.result();
  m_bRunning = false;
  if (m_oWaiting) {
    TWaiting waiting = std::move(*m_oWaiting);
    m_oWaiting.reset();
    start(std::move(waiting.m_sSource), waiting.m_iRequest);
  }
  if (result->m_iRequest == m_iNewest) emit finished(result);
}
