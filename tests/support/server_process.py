#!/usr/bin/python3
"""Runs a test's server and ends it with every process it forked.

Usage: server_process.py CONTROL_PORT LOG PROGRAM [ARGUMENTS...]
Listens on 127.0.0.1:CONTROL_PORT for the test's one connection, then starts
the program with its output appended to LOG. When the test closes the
connection (or its process ends), the server and its children are killed at
once, as a crash or a pulled cable would, and the connection is closed after
them; when the server ends by itself, the connection is closed.

The test talks to it through the connection alone: a Windows test run under
wine gets neither the exit nor the output of a Linux program it starts, and
cannot signal it.
"""
import os
import signal
import socket
import subprocess
import sys
import threading

ACCEPT_BOUND_SECONDS = 15


def children_of(pid):
    children = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat", "rb") as stat:
                text = stat.read()
        except OSError:
            continue
        # "pid (name) state ppid ...": the name may hold blanks, the last ")" ends it.
        fields = text[text.rindex(b")") + 2:].split()
        if len(fields) > 1 and int(fields[1]) == pid:
            children.append(int(name))
    return children


def kill_tree(pid):
    try:
        os.kill(pid, signal.SIGSTOP)  # forks no more while its children are found
    except ProcessLookupError:
        return
    for child in children_of(pid):
        kill_tree(child)
    os.kill(pid, signal.SIGKILL)


def main():
    port, log = int(sys.argv[1]), sys.argv[2]
    # Its own failures too go to the log, which the test shows.
    with open(log, "ab") as output:
        os.dup2(output.fileno(), sys.stdout.fileno())
        os.dup2(output.fileno(), sys.stderr.fileno())
    with socket.create_server(("127.0.0.1", port)) as listener:
        listener.settimeout(ACCEPT_BOUND_SECONDS)
        control, _ = listener.accept()
    control.settimeout(None)
    server = subprocess.Popen(sys.argv[3:], stdin=subprocess.DEVNULL)

    def closed_when_server_ends():
        # Waited for, not reaped: its pid stays its own until the kill below.
        try:
            os.waitid(os.P_PID, server.pid, os.WEXITED | os.WNOWAIT)
            control.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass  # killed and reaped below meanwhile

    threading.Thread(target=closed_when_server_ends, daemon=True).start()
    while control.recv(64):
        pass
    kill_tree(server.pid)
    server.wait()
    control.close()


if __name__ == "__main__":
    main()
