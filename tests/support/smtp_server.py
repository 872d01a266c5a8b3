"""An SMTP server for tests: smtp_server.py FOLDER [tls].

It prints its port, keeps each message decoded in FOLDER/1, FOLDER/2, ... and ends when its input is closed.
"""

import asyncio
import email
import email.policy
import logging
import pathlib
import ssl
import subprocess
import sys
import warnings

from aiosmtpd.smtp import SMTP, AuthResult

folder = pathlib.Path(sys.argv[1])


class Recorder:
    count = 0

    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("odmowa"):
            return "550 No such mailbox"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        attachment = next(message.iter_attachments(), None)
        parts = {
            "from": envelope.mail_from.encode(),
            "to": " ".join(envelope.rcpt_tos).encode(),
            "subject": str(message["Subject"] or "").encode(),
            "body": message.get_body().get_content().encode(),
            "name": attachment.get_filename().encode() if attachment else b"",
            "attachment": attachment.get_payload(decode=True) if attachment else b"",
        }
        self.count += 1
        kept = folder / str(self.count)
        kept.mkdir()
        for name, content in parts.items():
            (kept / name).write_bytes(content)
        return "250 OK"


def check_login(server, session, envelope, mechanism, given):
    return AuthResult(success=(given.login, given.password) == (b"biuro", b"tajne"), handled=False)


def tls_options():
    certificate, key = folder / "certificate.pem", folder / "key.pem"
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
         "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate],
        check=True, capture_output=True)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    return {"tls_context": context, "require_starttls": True, "auth_required": True, "authenticator": check_login}


async def serve():
    options = tls_options() if "tls" in sys.argv[2:] else {}
    recorder = Recorder()
    loop = asyncio.get_running_loop()
    server = await loop.create_server(lambda: SMTP(recorder, hostname="localhost", **options), "127.0.0.1", 0)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


logging.disable()
warnings.simplefilter("ignore")
asyncio.run(serve())
