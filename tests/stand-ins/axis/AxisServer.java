import java.nio.file.Files;
import java.nio.file.Path;
import org.apache.axis.transport.http.AxisServlet;
import org.apache.catalina.Context;
import org.apache.catalina.startup.Tomcat;

/** A few operations of the three services on Apache Axis 1.4. Arguments: a work folder, and the file for the port. */
public class AxisServer {
  private static final String RARE_NAME = "张\uD840\uDC00";

  public static void main(String[] arguments) throws Exception {
    Tomcat tomcat = new Tomcat();
    tomcat.setBaseDir(arguments[0]);
    tomcat.setPort(0);
    tomcat.getConnector().setProperty("address", "127.0.0.1");
    for (String path : new String[] {"/web", "/tivomar_test"}) {
      Context context = tomcat.addContext(path, arguments[0]);
      Tomcat.addServlet(context, "axis", new AxisServlet()).setLoadOnStartup(1);
      context.addServletMappingDecoded("/services/*", "axis");
    }
    tomcat.start();
    Files.writeString(Path.of(arguments[1]), Integer.toString(tomcat.getConnector().getLocalPort()));
    tomcat.getServer().await();
  }

  private static String field(String name, String value) {
    return "<" + name + ">" + value.replace("&", "&amp;").replace("<", "&lt;").replace("\r", "&#13;") + "</" + name + ">";
  }

  private static String between(String text, String name) {
    return text.split("</?" + name + ">")[1];
  }

  private static String success(String fields) {
    return "<?xml version=\"1.0\" encoding=\"GBK\"?><ROW>" + field("PO_FHZ", "1") + fields + "</ROW>";
  }

  public static class Employee {
    public String hisLogin(String operID, String operpsw, String base64Cert) {
      if (!operpsw.equals("<p&w>")) return "<ROW>" + field("PO_FHZ", "-1") + "</ROW>";
      return success(field("orgid", "1001") + field("opername", operID) + field("xtjgdm", "990100"));
    }

    public String querySQL(String sql, String base64Cert) {
      return "<ROWDATA><ROW>" + field("VALUE", sql.contains("sysdate") ? "2026-03-01 08:30:00" : "10") + "</ROW></ROWDATA>";
    }

    public String hqgrjbzl(String pi_sfbz, String pi_crbz, String operID, String operpsw, String base64Cert) {
      if (pi_sfbz.equals("null")) return null;
      if (pi_sfbz.equals("fault")) throw new IllegalStateException("数据库忙 <&>");
      return success(field("po_xm", RARE_NAME) + field("po_lxdz", pi_sfbz));
    }
  }

  public static class Residents {
    public String isUseCertSign() {
      return "0";
    }

    public String callService(String sid, String inXml, String operId, String operPsw, String base64Cert) {
      if (!sid.equals("X")) return "<ROW>" + field("po_fhz", sid.contains("RUIICHECK") ? "0" : "1") + "</ROW>";
      return "<ROW>" + field("po_fhz", "1") + "<asked>" + between(inXml, "XM") + "</asked>" + field("xm", RARE_NAME) + "</ROW>";
    }
  }

  public static class CardAuthority {
    public String jblsgsqq(String in0) {
      String card = between(in0, "SBKH");
      return card.equals("A1") ? field("CLJG", "0") : field("CLJG", "1") + field("CCXX", "无此卡：" + card);
    }
  }
}
