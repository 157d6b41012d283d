"""Peak memory of the rate download against hostile answers.

Starts the download tests' local server (tests/ui/fixtures/rate_server.py) and runs
velmora-rate-fetch, the program that does the download for velmora-cli, RUNS times on each of
its endless answers and on a good one, printing the largest resident size each reached and
whether the download was refused. Run with Debian's own Python:

    /usr/bin/python3 bench/download_memory.py [BUILD]
"""

import os
import pathlib
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = SOURCE / "tests" / "ui" / "fixtures"
PATHS = ["/endless", "/endless-chunked", "/endless-length", "/endless-gzip", "/endless-one-chunk",
         "/huge", "/good"]


def peak_kib(program, url, documents):
    child = subprocess.Popen([program, url, documents])
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return usage.ru_maxrss, child.returncode


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build").resolve()
    runs = int(os.environ.get("RUNS", "20"))
    program = str(build / "velmora-rate-fetch")
    server = subprocess.Popen(
        [sys.executable, str(FIXTURES / "rate_server.py"), str(FIXTURES / "rates_20240102.dat"),
         str(FIXTURES / "eurofxref_20250228.xml")], stdout=subprocess.PIPE)
    try:
        port = int(server.stdout.readline())
        with tempfile.TemporaryDirectory() as documents:
            print(f"{'answer':<18} {'runs':>5} {'peak KiB':>9}  status")
            for path in PATHS:
                results = [peak_kib(program, f"http://127.0.0.1:{port}{path}", documents)
                           for _ in range(runs)]
                statuses = sorted({status for _, status in results})
                print(f"{path:<18} {runs:>5} {max(k for k, _ in results):>9}  {statuses}")
    finally:
        server.kill()
        server.wait()


if __name__ == "__main__":
    main()
