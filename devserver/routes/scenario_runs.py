"""The scenario runs the server pays for. "/scenario/{task}/start" records a run of that task for
the session's user; "/scenario/{task}/clear" pays only for a run it recorded, once per run: a clear
without one (another user's run, a task never started, a second clear) is ABNORMAL_ACCESS (9060)
without a reward. The reward is the server's own, whatever the client claims."""

ABNORMAL_ACCESS = 9060


def setup(app):
    app["scenario_runs"] = {}


def _runs(request):
    user_num = request["session"]["snm"]
    return request.app["scenario_runs"].setdefault(user_num, {})


def note_run(request, task):
    runs = _runs(request)
    runs[task] = runs.get(task, 0) + 1


def take_run(request, task):
    """True, and the run used up, when the session's user has an unpaid run of the task."""
    runs = _runs(request)
    if runs.get(task, 0) <= 0:
        return False
    runs[task] -= 1
    return True
