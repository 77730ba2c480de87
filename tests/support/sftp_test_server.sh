#!/bin/sh
# An OpenSSH server of a test's own on 127.0.0.1, run by sftp_test_server.cpp:
#   sftp_test_server.sh FOLDER PORT [-R]
# Makes the host keys and the client key in FOLDER once (the client key the one
# authorized key), writes the server's configuration there and runs the server
# in the foreground, its log in FOLDER/sshd.log and its SFTP server's in
# FOLDER/sftp.log. -R serves read only.
set -eu
folder=${1%/} port=$2 access=${3:-}
for key in host_key other_host_key client_key; do
  [ -f "$folder/$key" ] || ssh-keygen -q -t ed25519 -N '' -f "$folder/$key"
done
cp "$folder/client_key.pub" "$folder/authorized_keys"
# Run as root, the server wants its privilege separation folder.
[ "$(id -u)" -ne 0 ] || mkdir -p /run/sshd
# Debian's SFTP server, started through the user's shell, logs each open.
cat >"$folder/sshd_config" <<CONFIG
Port $port
ListenAddress 127.0.0.1
HostKey $folder/host_key
PidFile none
AuthorizedKeysFile $folder/authorized_keys
StrictModes no
UsePAM no
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
LogLevel INFO
Subsystem sftp /usr/lib/openssh/sftp-server -e -l INFO $access 2>>$folder/sftp.log
CONFIG
# By its full name: the server starts itself again by it for each connection.
exec /usr/sbin/sshd -D -f "$folder/sshd_config" -E "$folder/sshd.log"
