"""What the Linux end-to-end scripts share: checks that are counted, not
fatal, so one run reports every failure, polling with a deadline, and the
end of the processes a session started."""
import subprocess
import time

FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)


def wait_for(predicate, timeout=10.0, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(step)
    return predicate()


def end_processes(processes):
    """Terminates the processes, the last started first; kills those that do not end."""
    for process in reversed(processes):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
