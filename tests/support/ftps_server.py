#!/usr/bin/python3
"""An FTP server with explicit TLS on 127.0.0.1, for the publish tests.

Usage: ftps_server.py ROOT USER PASSWORD CERT_DIR UPLOAD_LOG PERMISSIONS PORT
Makes a self-signed certificate for localhost in CERT_DIR (cert.pem, which
the test trusts as its CA file), writes each received file's path to
UPLOAD_LOG.
"""
import os
import sys

from OpenSSL import crypto
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_certificate(folder):
    cert_path = os.path.join(folder, "cert.pem")
    key_path = os.path.join(folder, "key.pem")
    if os.path.exists(cert_path):
        return cert_path, key_path
    key = crypto.PKey()
    key.generate_key(crypto.TYPE_RSA, 2048)
    cert = crypto.X509()
    # Version 3, the one that may carry extensions (Schannel refuses a v1 that
    # does), named by DNS name: curl on Schannel matches no IP address.
    cert.set_version(2)
    cert.get_subject().CN = "localhost"
    cert.set_serial_number(1)
    cert.gmtime_adj_notBefore(-60)
    cert.gmtime_adj_notAfter(24 * 3600)
    cert.set_issuer(cert.get_subject())
    cert.set_pubkey(key)
    cert.add_extensions([
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
        crypto.X509Extension(b"subjectAltName", False, b"DNS:localhost"),
    ])
    cert.sign(key, "sha256")
    with open(cert_path, "wb") as out:
        out.write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
    with open(key_path, "wb") as out:
        out.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
    return cert_path, key_path


def main():
    root, user, password, cert_dir, upload_log, perms, port = sys.argv[1:8]
    cert_path, key_path = make_certificate(cert_dir)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm=perms)

    class DataHandler(TLS_DTPHandler):
        # The library's data channel closes itself when the client's TLS
        # handshake comes before the transfer command, as libcurl sends it.
        def readable(self):
            return self._ssl_accepting or super().readable()

    class Handler(TLS_FTPHandler):
        def on_file_received(self, file):
            with open(upload_log, "a", encoding="utf-8") as log:
                log.write(os.path.relpath(file, root) + "\n")

    Handler.authorizer = authorizer
    Handler.dtp_handler = DataHandler
    Handler.auth_failed_timeout = 0  # no pause after a wrong password: the tests try one
    Handler.certfile = cert_path
    Handler.keyfile = key_path
    Handler.tls_control_required = True
    Handler.tls_data_required = True
    server = FTPServer(("127.0.0.1", int(port)), Handler)
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    main()
