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
#include "pelmora/PelmoraProject.h"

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

// The project a module belongs to: every module's code as last read, and
// which of them the text to convert replaces.
struct TProjectContext {
  std::vector<TProjectModule> lstModules;
  size_t iModule = 0;
};

class TConversionRunner : public QObject {
  Q_OBJECT

 public:
  explicit TConversionRunner(QObject* parent = nullptr);
  ~TConversionRunner() override;

  // Asks for the text (UTF-8, lines ended in any style) to be converted as
  // the module given, within the project when there is one; returns the
  // request's number.
  quint64 request(std::string sSource, TModuleOptions module,
                  std::shared_ptr<const TProjectContext> project = nullptr);
  // Until the newest request's result has been reported.
  bool isBusy() const { return m_bRunning; }
  // The newest request's number; 0 before the first.
  quint64 newestRequest() const { return m_iNewest; }

 signals:
  // The newest request's result; earlier ones are never reported.
  void finished(std::shared_ptr<const TConversionResult> result);

 private:
  struct TWaiting {
    std::string m_sSource;
    TModuleOptions m_oModule;
    std::shared_ptr<const TProjectContext> m_pProject;
    quint64 m_iRequest;
  };
  void start(TWaiting request);
  void takeResult();

  QFutureWatcher<std::shared_ptr<const TConversionResult>> m_oWatcher;
  std::optional<TWaiting> m_oWaiting;
  quint64 m_iNewest = 0;
  // The watcher's future is done before its result is taken here.
  bool m_bRunning = false;
};
