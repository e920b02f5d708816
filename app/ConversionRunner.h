// Runs conversions on a worker thread, so that the window answers keys
// however long a conversion takes. Only the newest request counts: one asked
// for while another runs waits for it, and replaces any request waiting
// before it; a result that is no longer the newest is dropped.
#pragma once

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pelmora/Pelmora.h"

// What one conversion gave: its output or its error, and how long it took.
struct TConversionResult {
  // The source as converted, in lines.
  std::vector<std::string> m_lstSource;
  std::optional<TPelmoraConversion> m_oConversion;
  std::optional<TPelmoraException> m_oError;
  qint64 m_iMilliseconds = 0;
  // The request it answers.
  quint64 m_iRequest = 0;
};

class TConversionRunner : public QObject {
  Q_OBJECT

 public:
  explicit TConversionRunner(QObject* parent = nullptr);
  ~TConversionRunner() override;

  // Asks for the text (UTF-8, lines ended in any style) to be converted as
  // the module given; returns the request's number.
  quint64 request(std::string sSource, TModuleOptions module);
  // Until the newest request's result has been reported.
  bool isBusy() const { return m_bRunning; }
  // The newest request's number; 0 before the first.
  quint64 newestRequest() const { return m_iNewest; }

 signals:
  // The newest request's result; earlier ones are never reported.
  void finished(std::shared_ptr<const TConversionResult> result);

 private:
  void start(std::string sSource, TModuleOptions module, quint64 iRequest);
  void takeResult();

  QFutureWatcher<std::shared_ptr<const TConversionResult>> m_oWatcher;
  struct TWaiting {
    std::string m_sSource;
    TModuleOptions m_oModule;
    quint64 m_iRequest;
  };
  std::optional<TWaiting> m_oWaiting;
  quint64 m_iNewest = 0;
  // The watcher's future is done before its result is taken here.
  bool m_bRunning = false;
};
